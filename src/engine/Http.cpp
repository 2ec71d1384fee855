/*
 * Runs HTTP requests through libcurl on up to four worker threads and hands the results to the
 * main thread. `send` and `sendAndRead` queue a job on the `Client` service; a worker calls
 * `perform`, which blocks until the transfer ends, and passes the completion to the Director.
 * `abort` is final for a `Client`: running transfers stop soon, waiting jobs are not started and
 * new ones are dropped without a callback.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/Director.h"

namespace pelvaro::http {
namespace {

constexpr std::size_t kLargestBody = 8 << 20;
constexpr std::size_t kMostWorkers = 4;
constexpr long kMostRedirects = 5;
constexpr int kAbortCheckMillis = 50;

// `unique_ptr` does not call its deleter on null, so a handle that could not be made needs no
// special case here.
template <class T, class Result>
auto owned(T* handle, Result (*destroy)(T*)) {
    return std::unique_ptr<T, Result (*)(T*)>(handle, destroy);
}

std::size_t appendBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes curl fail the transfer, so a body over 8 MiB
    // ends as an error and not as a cut-off text.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

/// Runs requests on a few threads, started as they are needed.
class Client {
public:
    // The static runs the global setup once per process, even when a later engine makes a new
    // `Client`.
    Client() { static const CURLcode once [[maybe_unused]] = curl_global_init(CURL_GLOBAL_DEFAULT); }

    void queue(Callback job) {
        const std::lock_guard lock(mutex_);
        if (aborted_) return;
        jobs_.push_back(std::move(job));
        // A thread is added only when jobs outnumber threads: two jobs queued at once start two
        // workers, while a single job that finds one idle worker starts none.
        if (++unfinished_ > workers_.size() && workers_.size() < kMostWorkers)
            workers_.emplace_back([this] { work(); });
        // Workers and `waitUntilIdle` share this condition, so waking just one thread could wake
        // the wrong one.
        changed_.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return unfinished_ == 0 || aborted_; });
    }

    void abort() {
        const std::lock_guard lock(mutex_);
        aborted_ = true;
        changed_.notify_all();
    }

    void shutdown() {
        // This must come first: clearing the vector joins the threads, and an idle worker leaves
        // its wait for good only once `aborted_` is set.
        abort();
        workers_.clear();
    }

    /// Like curl_easy_perform, but ends soon after `abort`.
    CURLcode transfer(CURL* curl) const {
        const auto multi = owned(curl_multi_init(), curl_multi_cleanup);
        curl_multi_add_handle(multi.get(), curl);
        int running = 0;
        while (!aborted_ && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            // The wait is cut into short pieces so that the flag is looked at again at least about
            // every 50 milliseconds.
            curl_multi_poll(multi.get(), nullptr, 0, kAbortCheckMillis, nullptr);
        }
        const CURLMsg* message = curl_multi_info_read(multi.get(), &running);
        // No message means that the transfer did not finish, as after an abort. The result is
        // copied here because the message does not outlive the removal of the handle.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), curl);
        return result;
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return aborted_ || !jobs_.empty(); });
            if (aborted_) return;
            const Callback job = std::move(jobs_.front());
            jobs_.pop_front();
            // The job runs unlocked, so other threads can queue and work meanwhile.
            lock.unlock();
            job();
            lock.lock();
            // Counted down only after the job has returned, so `waitUntilIdle` also waits for
            // running requests, and by then their completions have been handed over.
            --unfinished_;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Callback> jobs_;
    std::size_t unfinished_ = 0;
    std::atomic<bool> aborted_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace

Response perform(const Request& request) {
    const Client& client = service<Client>();
    Response response;
    // Curl keeps a pointer to this list, not a copy. Declared before the handle, it is freed after
    // it.
    auto headers = owned<curl_slist>(nullptr, curl_slist_free_all);
    // Each append returns the head of the list, so ownership is released first; otherwise `reset`
    // would free the list it had just extended.
    for (const std::string& header : request.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));

    const auto handle = owned(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect to any other scheme fails the request.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps curl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (request.method == Request::Method::Post) {
        // With the size given, the body may contain zero bytes. Curl does not copy it, so
        // `request` must live until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }

    // Only a failed transfer ends here, and what had arrived of the body is dropped. A 404 counts
    // as a success for curl and is returned with its status and body.
    if (const CURLcode result = client.transfer(curl); result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};
    long status = 0;
    const char* url = nullptr;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &url);
    response.status = static_cast<int>(status);
    // The text belongs to the handle, so it is copied before the handle goes.
    response.url = url ? url : request.url;
    return response;
}

void send(Request request, const Tracked& owner, std::function<void(const Response&)> done) {
    // The completion is moved on whole, so whatever it holds is released on the main thread.
    service<Client>().queue([request = std::move(request), done = owner.guarded(std::move(done))]() mutable {
        Director::getInstance().runOnMainThread(
            [response = perform(request), done = std::move(done)]() mutable { done(response); });
    });
}

// `read` runs on the worker, even if the owner is gone by then, so it must not touch the owner.
// The function it returns must not be empty; it runs on the main thread, and only while the owner
// lives.
void sendAndRead(Request request, const Tracked& owner,
                 std::function<std::function<void()>(const Response&)> read) {
    service<Client>().queue([request = std::move(request), life = owner.life(), read = std::move(read)] {
        Director::getInstance().runOnMainThread([life, finish = read(perform(request))] {
            if (!life.expired()) finish();
        });
    });
}

void send(Request request) {
    service<Client>().queue([request = std::move(request)] { perform(request); });
}

void waitUntilIdle() {
    service<Client>().waitUntilIdle();
}

void abortAll() {
    service<Client>().abort();
}

std::string percentEncode(std::string_view text) {
    // Curl takes a length of zero to mean a zero-terminated string, which a `string_view` need not
    // be.
    if (text.empty()) return {};
    const auto encoded =
        owned<void>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? static_cast<const char*>(encoded.get()) : "";
}

std::string resolveUrl(const std::string& base, const std::string& reference) {
    constexpr unsigned kLenient = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE | CURLU_URLENCODE;
    const auto url = owned(curl_url(), curl_url_cleanup);
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), CURLU_NON_SUPPORT_SCHEME);
    char* text = nullptr;
    // Setting a URL on a handle that already holds one resolves it against the first: base path
    // `/a/b` with `c d` gives `/a/c%20d`. If the base was refused, an absolute reference can still
    // succeed.
    if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), kLenient) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return {};
    }
    // The returned string is built before the temporary owner frees curl's text at the end of the
    // statement.
    return static_cast<const char*>(owned<void>(text, curl_free).get());
}

}  // namespace pelvaro::http

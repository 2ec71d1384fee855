#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tracked.h"

/// Web requests: http and https only, with a time-out and a limit on the size of the answer.
namespace pelvaro::http {

struct Request {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    std::string body;
    int timeoutSeconds = 20;
};

struct Response {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Where the answer came from, after redirects.
    std::string url;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// `done` runs on the main thread, unless `owner` is gone by then.
void send(Request request, const Tracked& owner, std::function<void(const Response&)> done);
/// Like `send`, but `read` turns the answer into what `done` takes on the thread that made the request, so
/// that reading a large answer costs the frames nothing. `read` must not touch what the main thread owns.
template <class Read, class Done>
void send(Request request, const Tracked& owner, Read read, Done done);
/// For a request whose answer nobody needs.
void send(Request request);
/// Waits for the answer; it gives up when the engine ends.
Response perform(const Request& request);

/// Returns once every request sent so far has been answered and its completion queued.
void waitUntilIdle();
/// Makes every request, running or to come, fail at once.
void abortAll();

std::string percentEncode(std::string_view text);

/// What `read` returns runs on the main thread, unless `owner` is gone by then.
void sendAndRead(Request request, const Tracked& owner,
                 std::function<std::function<void()>(const Response&)> read);

template <class Read, class Done>
void send(Request request, const Tracked& owner, Read read, Done done) {
    sendAndRead(std::move(request), owner,
                [read = std::move(read), done = std::move(done)](const Response& response) mutable {
                    return std::function<void()>([result = read(response), done = std::move(done)]() mutable {
                        done(std::move(result));
                    });
                });
}
/// `reference` as seen from the page at `base`; empty when that makes no address.
std::string resolveUrl(const std::string& base, const std::string& reference);

}  // namespace pelvaro::http

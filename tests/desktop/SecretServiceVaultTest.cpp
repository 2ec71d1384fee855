/*
 * Runs SecretServiceVault against a session bus and keyring started for the test, and once against
 * an address where no bus listens. Child runs one program joined to the test by two pipes.
 * PrivateKeyring starts the bus first, because the keyring and the vault both find it through
 * DBUS_SESSION_BUS_ADDRESS, then unlocks the keyring and waits for an answer. The last test also
 * has the credentials move their key from a file into the vault.
 */
#include "desktop/SecretServiceVault.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/Files.h"
#include "tests/support/ServicesTest.h"

// POSIX leaves this declaration to the program. Passing it on gives a child the variables that
// setenv changed before the start.
extern char** environ;

namespace pelvaro {
namespace {

/// A program of the test's own, ended with the test.
class Child {
public:
    /// Its standard input and output are pipes; none when the program cannot be started.
    static std::unique_ptr<Child> start(std::vector<std::string> command) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return nullptr;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the child in the order they are added, so both ends are in place as
        // standard input and output before the originals are closed.
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // A child that kept in[1] would hold its own input open and could not see its end.
        for (const int end : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, end);
        std::vector<char*> argv;
        // The pointers lead into `command`, which is taken by value so that its words are writable
        // and live until the program has started.
        for (std::string& word : command) argv.push_back(word.data());
        argv.push_back(nullptr);
        auto child = std::unique_ptr<Child>(new Child);
        // Searches PATH, and returns an error number instead of setting errno; zero is success.
        const int failed = posix_spawnp(&child->pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The child's ends are closed here too: with out[1] still open in the test, readLine would
        // wait forever on a program that has died.
        close(in[0]);
        close(out[1]);
        // Stored before the result is looked at, so that the destructor closes both pipes after a
        // failed start as well.
        child->input_ = in[1];
        child->output_ = out[0];
        if (failed == 0) return child;
        // The pid is unspecified after a failure; zero makes the destructor leave out kill and
        // waitpid.
        child->pid_ = 0;
        return nullptr;
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        for (const int end : {input_, output_})
            if (end >= 0) close(end);
        // kill with a pid of zero would signal the test's own process group.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Waiting collects the ended process, which would otherwise stay as a zombie until the
        // test program ends.
        waitpid(pid_, nullptr, 0);
    }

    void write(const std::string& text) {
        if (::write(input_, text.data(), text.size()) < 0) return;
    }
    // Leaves -1 behind, so the destructor does not close the same descriptor number again.
    void closeInput() { close(std::exchange(input_, -1)); }
    /// Up to the first new line.
    std::string readLine() {
        // Reads byte by byte, so nothing after the new line is taken from the pipe. The end of the
        // output ends the line too: a program that quits without a word gives an empty one.
        std::string line;
        for (char c; ::read(output_, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

private:
    Child() = default;

    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
};

/// A session bus of the test's own with a keyring on it, which the vault finds through the environment.
class PrivateKeyring {
public:
    /// False where the bus or the keyring cannot be had here.
    bool start(const std::filesystem::path& home) {
        for (const char* folder : {"run", "data"}) std::filesystem::create_directories(home / folder);
        // The XDG specification wants the runtime folder open to its owner alone.
        std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        unsetenv("DISPLAY");
        // --nofork keeps the daemon in the process that Child later ends, and --print-address=1
        // sends the address down the pipe that readLine waits on.
        bus_ = Child::start({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!bus_) return false;
        const std::string address = bus_->readLine();
        if (address.empty()) return false;
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        keyring_ = Child::start({"gnome-keyring-daemon", "--foreground", "--components=secrets", "--unlock"});
        if (!keyring_) return false;
        keyring_->write("Mk_7x9q2");
        // With --unlock the daemon reads the password up to the end of its input, so it goes on
        // only after this.
        keyring_->closeInput();
        // It has registered once it answers.
        SecretServiceVault vault;
        // A hundred tries with a tenth of a second between them: about ten seconds of patience,
        // besides the time the calls take.
        for (int tries = 0; tries < 100; ++tries) {
            // An answer counts even though no key was stored under this name; nullopt means that
            // the keyring was not reached.
            if (vault.load("/the-keyring-is-up")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    // Declared before the keyring, so destroyed after it: the keyring ends while its bus still
    // runs.
    std::unique_ptr<Child> bus_;
    std::unique_ptr<Child> keyring_;
};

class SecretServiceVaultTest : public ServicesTest {
protected:
    std::filesystem::path home() const { return files::writablePath() / "home"; }
};

TEST_F(SecretServiceVaultTest, WithoutASessionBusItCannotBeReached) {
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home() / "no-bus").string()).c_str(), 1);
    unsetenv("DISPLAY");
    SecretServiceVault vault;
    EXPECT_EQ(vault.load("/a"), std::nullopt);
    EXPECT_FALSE(vault.store("/a", "00"));
}

TEST_F(SecretServiceVaultTest, AKeyringHoldsTheKeyOfEachDataFolderAndTakesItFromTheFile) {
    PrivateKeyring keyring;
    if (!keyring.start(home())) GTEST_SKIP() << "no session bus with a keyring can be started here";
    SecretServiceVault vault;
    EXPECT_EQ(vault.load("/a"), "");
    ASSERT_TRUE(vault.store("/a", "0a0b"));
    EXPECT_TRUE(vault.store("/b", "0c"));
    // A second store under the same name replaces the key, and the one of /b stays as it was.
    EXPECT_TRUE(vault.store("/a", "0a0b0d"));
    EXPECT_EQ(vault.load("/a"), "0a0b0d");
    EXPECT_EQ(vault.load("/b"), "0c");

    // Sealed before the credentials know of a vault, so the key lies in the file.
    const std::string sealed = credentials::seal("bon");
    const auto keyFile = files::writablePath() / "credentials.key";
    ASSERT_TRUE(exists(keyFile));
    reopen();
    // Text sealed earlier still opens, which shows that the same key moved into the vault and no
    // new one was made; the file goes once the vault has it.
    credentials::keepKeyIn(std::make_shared<SecretServiceVault>());
    EXPECT_EQ(credentials::unseal(sealed), "bon");
    EXPECT_FALSE(exists(keyFile));
    EXPECT_NE(vault.load(files::writablePath().string()), "");
}

}  // namespace
}  // namespace pelvaro

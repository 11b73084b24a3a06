// Writes the roll engine's draws to standard output for dieharder: the real
// clock and generator, reseeded before every draw as a roll does, and each
// fraction's 24 random bits packed without gaps into native 32-bit words
// (four draws fill three words). Runs until the reader closes the pipe.

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <random>
#include <unistd.h>

#include "platform/systemservices.h"

namespace {

constexpr int drawBits = 24;
constexpr float drawScale = 16777216.0f; // 2^24: a fraction k / 2^24 back to k

// Writes the whole buffer; false when the reader has gone.
bool writeAll(const void *data, size_t size)
{
    // write(2) rather than stdio: a closed pipe must be told apart from other
    // failures, and write reports EPIPE directly once SIGPIPE is ignored.
    auto *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE)
                return false;
            std::perror("diestream: write");
            std::exit(1);
        }
        p += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

int main()
{
    std::signal(SIGPIPE, SIG_IGN);

    SystemClock clock;
    MixingRandom random(clock, std::random_device{}());

    static std::uint32_t words[32768]; // 128 KiB a write
    std::uint64_t pending = 0; // bits not yet in a word, lowest bits last drawn
    int pendingBits = 0;
    size_t filled = 0;

    for (;;) {
        random.reseedFromClock();
        const auto k = std::uint32_t(random.next() * drawScale);
        pending = (pending << drawBits) | k;
        pendingBits += drawBits;
        if (pendingBits >= 32) {
            pendingBits -= 32;
            words[filled++] = std::uint32_t(pending >> pendingBits);
            pending &= (std::uint64_t(1) << pendingBits) - 1;
            if (filled == std::size(words)) {
                if (!writeAll(words, sizeof words))
                    return 0;
                filled = 0;
            }
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/pipe_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Collects bytes until read gives 0, which comes only once every write end is closed. An error
// other than EINTR also ends it, with the bytes read so far.
std::string ReadToTheEnd(int file) {
    std::string bytes;
    char block[1 << 16];
    for (;;) {
        const ssize_t got = read(file, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return bytes;
        bytes.append(block, static_cast<std::size_t>(got));
    }
}

} // namespace

PipeReader::PipeReader(Kind kind, const std::string& fifo) {
    if (kind == Kind::Fifo) {
        if (mkfifo(fifo.c_str(), 0600) != 0)
            throw std::runtime_error("no FIFO could be made at " + fifo);
        path_ = fifo;
        // Either end opened alone would wait for the other.
        readEnd_ = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writeEnd_ = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        // O_NONBLOCK served the open alone. Left on, read would fail with EAGAIN while the pipe is
        // empty, and ReadToTheEnd would take that for the end.
        fcntl(readEnd_, F_SETFL, fcntl(readEnd_, F_GETFL) & ~O_NONBLOCK);
    } else {
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe could be made");
        readEnd_ = ends[0];
        writeEnd_ = ends[1];
        path_ = "/dev/fd/" + std::to_string(writeEnd_);
    }
    if (readEnd_ < 0 || writeEnd_ < 0)
        throw std::runtime_error("the pipe could not be opened: " + path_);
    read_ = std::async(std::launch::async, [file = readEnd_] { return ReadToTheEnd(file); });
}

// The order matters: the thread sees the end only after the write end is closed, and readEnd_ must
// stay open until its last read.
PipeReader::~PipeReader() {
    if (writeEnd_ >= 0)
        close(writeEnd_);
    if (read_.valid())
        read_.wait();
    close(readEnd_);
}

// Waits until other writers have closed too. It can be called once, since get() leaves read_
// without a result; the -1 keeps the destructor from closing that number again.
std::string PipeReader::Bytes() {
    close(writeEnd_);
    writeEnd_ = -1;
    return read_.get();
}

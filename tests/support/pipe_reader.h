// SPDX-License-Identifier: GPL-3.0-or-later
// A program reading a pipe while the test's code writes into it, as the
// other end of "| cat", a FIFO or a shell's ">(...)" would: a thread drains
// the pipe from the start, so a writer never fills it and waits. The test
// holds a write end of its own until Bytes(), so the reader sees the end of
// what was written only then, never before a writer came.
#pragma once

#include <future>
#include <string>

class PipeReader {
public:
    enum class Kind { Fifo, ProcessSubstitution };
    // A FIFO made at `fifo`, or an unnamed pipe named /dev/fd/N (`fifo` unused).
    PipeReader(Kind kind, const std::string& fifo);
    ~PipeReader();
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // The path to write into.
    const std::string& Path() const { return path_; }
    // Everything written into the pipe, once the writers are done.
    std::string Bytes();

private:
    std::string path_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::future<std::string> read_;
};

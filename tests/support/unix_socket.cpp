// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/unix_socket.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Binds a Unix socket at the path and closes it: bind makes the name, which close leaves in place.
// A name that is already there makes bind fail.
bool MakeSocketFile(const std::string& path) {
    sockaddr_un address{};
    // One byte must remain for the ending zero.
    if (path.size() >= sizeof address.sun_path)
        return false;
    const int socketFile = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFile < 0)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const bool bound = bind(socketFile, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFile);
    return bound;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/single_instance.h"

#include "platform/files.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>

// The local socket is the system's own (a Unix domain socket), watched by the
// event loop: Qt's local sockets would cost every start of the program, a
// command's too, the loading of its network library and what it loads.
namespace {

// Uses a lock file to tell the first copy from later ones, and a local socket to let a later one
// reach the first. The constructor tries the lock once; the winner listens on the socket, and any
// other copy gets the address of RunningCopy as its previous instance. AskRunningCopyToRaise
// writes one request to the socket, and the listening copy shows its main window. Both paths come
// from RuntimeFolder and BaseName, so the copies meet only if these give them the same result.
constexpr const char* RaiseRequest = "RAISE\n";
// Limits each wait, not the whole call: connecting, writing and disconnecting may each take 2000
// ms, so a caller can be held for about six seconds.
constexpr int DeliveryMilliseconds = 2000;

const ModuleObject RunningCopy = {"running copy", nullptr, 0,       nullptr, 0,       nullptr, 0,
                                  nullptr,        0,       nullptr, 0,       nullptr, 0};

bool anotherCopy = false;

QString RuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    QDir().mkpath(folder);
    return folder;
}

// One copy per user and windows folder: a copy on other files, such as a
// demo's, runs beside the user's own.
QString BaseName() {
    const QByteArray folder = QByteArray::fromStdString(WindowsFolderPath());
    // Unix limits socket paths to roughly a hundred characters, so the folder goes in as 16 of the
    // hash's 64 hex digits, however long it is.
    const QByteArray key = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("vantrel-%1-%2").arg(getuid()).arg(QString::fromLatin1(key));
}

std::string SocketPath() {
    return QFile::encodeName(RuntimeFolder() + QLatin1Char('/') + BaseName() + QStringLiteral(".socket")).toStdString();
}

// The socket's address; false when the path is too long for one.
bool AddressOf(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The main window of this copy: its first top-level window without an owner.
void RaiseMainWindow() {
    for (HWND window : LiveWindows()) {
        if (window->kind == WindowKind::TopLevel && window->owner == nullptr && window->widget != nullptr) {
            window->widget->showNormal();
            BringWindowToTop(window);
            TellShownToPerson("raised", "");
            return;
        }
    }
}

} // namespace

struct SingleInstance::State {
    QLockFile lock{RuntimeFolder() + QLatin1Char('/') + BaseName() + QStringLiteral(".lock")};
    std::string socketPath;
    int listening = -1;
    std::unique_ptr<QSocketNotifier> listener; // the connections' notifiers are its children
    std::map<int, std::string> received;       // the open connections, with what came so far
    bool first = false;

    void Listen();
    void Accept();
    void Read(int connection, QSocketNotifier* notifier);
    void Close();
};

void SingleInstance::State::Listen() {
    socketPath = SocketPath();
    sockaddr_un address{};
    if (!AddressOf(socketPath, address)) {
        return;
    }
    // What an earlier copy left there is no longer anyone's: this copy holds the lock.
    unlink(socketPath.c_str());
    listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listening < 0) {
        return;
    }
    // Only this user may connect: the socket is made without rights for others.
    const mode_t mask = umask(0077);
    const bool bound = bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    umask(mask);
    if (!bound || listen(listening, 8) != 0) {
        close(listening);
        listening = -1;
        return;
    }
    listener = std::make_unique<QSocketNotifier>(listening, QSocketNotifier::Read);
    QObject::connect(listener.get(), &QSocketNotifier::activated, listener.get(), [this] { Accept(); });
}

void SingleInstance::State::Accept() {
    for (;;) {
        const int connection = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            return; // none waiting now: the next comes with the next notice
        }
        received[connection];
        auto* notifier = new QSocketNotifier(connection, QSocketNotifier::Read, listener.get());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                         [this, connection, notifier] { Read(connection, notifier); });
    }
}

void SingleInstance::State::Read(int connection, QSocketNotifier* notifier) {
    std::string& bytes = received[connection];
    char chunk[256];
    for (;;) {
        const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
        if (got > 0) {
            bytes.append(chunk, static_cast<std::size_t>(got));
            if (bytes.find(RaiseRequest) != std::string::npos) {
                bytes.clear();
                RaiseMainWindow();
            }
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return;
        }
        break; // the other copy is done, or the connection failed
    }
    // Its notifier goes once the loop is back from this notice.
    notifier->setEnabled(false);
    notifier->deleteLater();
    received.erase(connection);
    close(connection);
}

void SingleInstance::State::Close() {
    listener.reset();
    for (const auto& [connection, bytes] : received) {
        close(connection);
    }
    received.clear();
    if (listening >= 0) {
        close(listening);
        listening = -1;
        unlink(socketPath.c_str());
    }
}

SingleInstance::SingleInstance() : state_(std::make_unique<State>()) {
    // No lock is stale by age; one whose process is gone is taken over.
    state_->lock.setStaleLockTime(0);
    state_->first = state_->lock.tryLock(0);
    anotherCopy = !state_->first;
    if (state_->first) {
        state_->Listen();
    }
}

SingleInstance::~SingleInstance() {
    Leave();
}

void SingleInstance::Leave() {
    if (state_->first) {
        state_->Close();
        state_->lock.unlock();
        state_->first = false;
    }
    anotherCopy = false;
}

HINSTANCE SingleInstance::PreviousInstance() const {
    return state_->first ? nullptr : &RunningCopy;
}

bool AnotherCopyRuns() {
    return anotherCopy;
}

bool AskRunningCopyToRaise() {
    sockaddr_un address{};
    if (!AddressOf(SocketPath(), address)) {
        return false;
    }
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return false;
    }
    // A first copy too busy to take the connection is waited for no longer than this.
    const timeval limit{DeliveryMilliseconds / 1000, 0};
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const std::size_t length = std::strlen(RaiseRequest);
    // What is sent before the close reaches the first copy all the same.
    const bool delivered = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                           send(connection, RaiseRequest, length, MSG_NOSIGNAL) == static_cast<ssize_t>(length);
    close(connection);
    return delivered;
}

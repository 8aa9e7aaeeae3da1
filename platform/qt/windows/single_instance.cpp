// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windows/single_instance.h"

#include "platform/files.h"
#include "platform/qt/windows/test_mode.h"
#include "platform/qt/windows/window_object.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr const char* RaiseRequest = "RAISE\n";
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
    const QByteArray key = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("vantrel-%1-%2").arg(getuid()).arg(QString::fromLatin1(key));
}

QString SocketPath() {
    return RuntimeFolder() + QLatin1Char('/') + BaseName() + QStringLiteral(".socket");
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
    QLocalServer server;
    bool first = false;
};

SingleInstance::SingleInstance() : state_(std::make_unique<State>()) {
    // No lock is stale by age; one whose process is gone is taken over.
    state_->lock.setStaleLockTime(0);
    state_->first = state_->lock.tryLock(0);
    anotherCopy = !state_->first;
    if (!state_->first) {
        return;
    }
    const QString path = SocketPath();
    QLocalServer::removeServer(path);
    state_->server.setSocketOptions(QLocalServer::UserAccessOption);
    state_->server.listen(path);
    QObject::connect(&state_->server, &QLocalServer::newConnection, &state_->server, [this] {
        while (QLocalSocket* socket = state_->server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (socket->readAll().contains("RAISE")) {
                    RaiseMainWindow();
                }
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

SingleInstance::~SingleInstance() {
    Leave();
}

void SingleInstance::Leave() {
    if (state_->first) {
        state_->server.close();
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
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(DeliveryMilliseconds)) {
        return false;
    }
    socket.write(RaiseRequest);
    const bool written = socket.waitForBytesWritten(DeliveryMilliseconds);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(DeliveryMilliseconds);
    }
    return written;
}

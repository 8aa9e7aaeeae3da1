// SPDX-License-Identifier: GPL-3.0-or-later
// OpenWebPage: an http or https address in the desktop's web browser, through
// the desktop's own handler for such addresses (no shell, no command line).
// Under a test the address is only recorded.
#include "platform/qt/windows/test_mode.h"
#include "platform/seams.h"
#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

#include <string>
#include <vector>

namespace {

bool nextResult = true;
std::vector<std::string>& Recorded() {
    static std::vector<std::string> pages;
    return pages;
}

void ForgetPages() {
    nextResult = true;
    Recorded().clear();
}

// Printable ASCII only, as an address is once its parts are encoded.
bool PlainAscii(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c <= ' ' || *c > '~')
            return false;
    }
    return true;
}

QUrl WebAddress(const char* url) {
    if (url == nullptr || !PlainAscii(url))
        return QUrl();
    const QUrl address(QString::fromLatin1(url), QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        address.host().isEmpty())
        return QUrl();
    return address;
}

} // namespace

BOOL OpenWebPage(const char* url) {
    static const bool hooked = (AddTestResetHook(ForgetPages), true);
    (void)hooked;
    const QUrl address = WebAddress(url);
    if (address.isEmpty())
        return FALSE;
    if (InTestMode()) {
        Recorded().push_back(url);
        return nextResult ? TRUE : FALSE;
    }
    TellShownToPerson("web", url);
    return QDesktopServices::openUrl(address) ? TRUE : FALSE;
}

const std::vector<std::string>& RecordedWebPages() {
    return Recorded();
}

void SetWebPagesOpen(bool open) {
    nextResult = open;
}

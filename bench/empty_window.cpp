// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the same Qt, started the same way,
// showing one empty window of the main window's size and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(536, 440);
    window.show();
    return QApplication::exec();
}

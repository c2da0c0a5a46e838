// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream(stdout) << "Quavolin core libraries built; the window arrives with the app shell.\n";
    return 0;
}

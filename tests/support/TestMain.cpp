// The main() of every test program: a headless Qt application around GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>
#include <QThreadPool>

#include "tests/support/TestScreen.h"

// A program that does not name its screen keeps Qt's.
__attribute__((weak)) QSize TestScreenSize() { return {}; }

namespace {

// The offscreen platform reads the screens it offers from a file named with the
// platform; the file is read when the application starts.
void NameTheScreen(QTemporaryFile& file, QSize size) {
    if (!size.isValid() || !file.open()) return;
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2, )"
                              R"("logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile screen;
    NameTheScreen(screen, TestScreenSize());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Image conversions run on Qt's global thread pool; its idle threads are joined
    // before exit so the leak checker never stops the world under a live worker.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}

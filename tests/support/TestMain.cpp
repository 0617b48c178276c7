// The main() of every test program: a headless Qt application around GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Image conversions run on Qt's global thread pool; its idle threads are joined
    // before exit so the leak checker never stops the world under a live worker.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}

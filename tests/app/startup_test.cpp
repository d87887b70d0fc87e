// What start-up does beyond building the window, as far as it shows from inside: no picture is
// decoded, so no image format plugin is loaded; and the status line needs no font of its own.
#include <QFile>
#include <QStatusBar>
#include <QTabWidget>

#include "window_fixture.h"

using namespace motrel::app;
using namespace motrel::app::testing;

class StartupTest : public FormTestCase {
    Q_OBJECT

private slots:
    void paintingEveryPageLoadsNoImagePlugin();
    void statusLineDrawsInTheWindowsFont();
};

// State: the window as started. Action: every page painted in turn. Expected: no image format
// plugin in the process; the window's pictures are compiled in as pixels.
void StartupTest::paintingEveryPageLoadsNoImagePlugin() {
#ifdef Q_OS_LINUX
    for (int page = 0; page < form_->PageControl1->count(); ++page) {
        form_->PageControl1->setCurrentIndex(page);
        QVERIFY(!form_->grab().isNull());
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/imageformats/"), "an image format plugin was loaded");
#else
    QSKIP("reads the process's mapped files from /proc");
#endif
}

// Any other font would be one more for the toolkit to load at start.
void StartupTest::statusLineDrawsInTheWindowsFont() {
    QCOMPARE(form_->StatusBar1->font(), form_->font());
}

int main(int argc, char** argv) { return runWindowTests<StartupTest>(argc, argv); }

#include "startup_test.moc"

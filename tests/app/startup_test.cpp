// What start-up does beyond building the window, as far as it shows from inside: no picture is
// decoded, so no image format plugin is loaded; and the status line's font is the system's hint
// font itself, not a second font made from it.
#include <QFile>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>

#include "window_fixture.h"

using namespace motrel::app;
using namespace motrel::app::testing;

class StartupTest : public FormTestCase {
    Q_OBJECT

private slots:
    void paintingEveryPageLoadsNoImagePlugin();
    void statusLineHasTheHintFontItself();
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

// A font merged with the window's would carry the window font's style hint, and the toolkit
// would load it as a font of its own.
void StartupTest::statusLineHasTheHintFontItself() {
    QCOMPARE(form_->StatusBar1->font(), QToolTip::font());
    QCOMPARE(QFontInfo(form_->StatusBar1->font()).family(), QFontInfo(QToolTip::font()).family());
}

int main(int argc, char** argv) { return runWindowTests<StartupTest>(argc, argv); }

#include "startup_test.moc"

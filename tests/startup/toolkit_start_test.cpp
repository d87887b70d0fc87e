// The toolkit's messages while the application object is built: held back, then let out as
// they came, and from then on handled by the toolkit again.
#include "platform/toolkit_start.h"

#include <QLoggingCategory>
#include <QTest>
#include <vector>

using motrel::app::ToolkitStart;

namespace {

Q_LOGGING_CATEGORY(platformCategory, "qt.qpa.xcb")

struct Seen {
    QtMsgType type;
    QString category;
    QString text;
    bool operator==(const Seen&) const = default;
};
std::vector<Seen> seen;

void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    seen.push_back({type, QString::fromUtf8(context.category), text});
}

}  // namespace

class ToolkitStartTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        seen.clear();
        qInstallMessageHandler(record);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void heldMessagesGoOutInOrderOnceTheApplicationStands();
    void laterMessagesGoStraightToTheToolkitsHandler();
};

// State: a start under way. Action: two messages, then the start is done. Expected: nothing
// shown before, both after, in order, with their categories.
void ToolkitStartTest::heldMessagesGoOutInOrderOnceTheApplicationStands() {
    ToolkitStart start("motrel-calculator");
    qWarning("first");
    qCWarning(platformCategory, "second");
    QVERIFY(seen.empty());
    start.done();
    const std::vector<Seen> expected{
        {QtWarningMsg, QStringLiteral("default"), QStringLiteral("first")},
        {QtWarningMsg, QStringLiteral("qt.qpa.xcb"), QStringLiteral("second")}};
    QCOMPARE(seen, expected);
}

// A fatal message of the program after start-up must reach the toolkit's own handling, which
// shows it and aborts, instead of being taken for a failed start.
void ToolkitStartTest::laterMessagesGoStraightToTheToolkitsHandler() {
    {
        ToolkitStart start("motrel-calculator");
        start.done();
    }
    QVERIFY(qInstallMessageHandler(record) == &record);
    qWarning("after");
    QCOMPARE(seen.size(), std::size_t{1});
}

QTEST_APPLESS_MAIN(ToolkitStartTest)

#include "toolkit_start_test.moc"

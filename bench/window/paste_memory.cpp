// Memory kept by repeated large pastes into a field: 100 pastes of 32,767 characters, each
// replacing the last, into the program's field and into a plain Qt line edit (the baseline),
// measured as the growth of the resident memory. Linux only: it reads /proc/self/statm.
//
//   QT_QPA_PLATFORM=offscreen build/bench/window/motrel_bench_paste_memory
#include <unistd.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>
#include <cstdio>

#include "platform/application.h"
#include "platform/edit.h"

using namespace motrel::app;

namespace {

constexpr int pastes = 100;
constexpr qsizetype pasteLength = 32767;

double residentMebibytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    const double pages = fields.size() > 1 ? fields.at(1).toDouble() : 0;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The growth of the resident memory over the pastes, in MiB.
double growthOfPastesInto(QLineEdit& field) {
    field.show();
    field.setFocus();
    QGuiApplication::clipboard()->setText(QString(pasteLength, QLatin1Char('8')));
    QTest::keySequence(&field, QKeySequence::SelectAll);
    QTest::keySequence(&field, QKeySequence::Paste);
    const double before = residentMebibytes();
    for (int paste = 1; paste < pastes; ++paste) {
        QTest::keySequence(&field, QKeySequence::SelectAll);
        QTest::keySequence(&field, QKeySequence::Paste);
    }
    QCoreApplication::processEvents();
    return residentMebibytes() - before;
}

}  // namespace

int main(int argc, char** argv) {
    Application application(argc, argv);
    QLineEdit baseline;
    baseline.setMaxLength(pasteLength);
    const double plain = growthOfPastesInto(baseline);
    TEdit field;
    const double program = growthOfPastesInto(field);
    std::printf("%d pastes of %lld characters: resident memory growth\n", pastes,
                static_cast<long long>(pasteLength));
    std::printf("%-24s %8.1f MiB\n", "plain QLineEdit", plain);
    std::printf("%-24s %8.1f MiB   %.2fx\n", "program's field (TEdit)", program,
                plain > 0 ? program / plain : 0.0);
    return 0;
}

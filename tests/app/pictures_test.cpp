// The pictures the program shows are exactly those of its PNG files: decoded when it is built,
// compiled in, and put where the window shows them.
#include <QIcon>
#include <QLabel>

#include "embedded_pictures.h"
#include "window_fixture.h"

using namespace motrel::app;
using namespace motrel::app::testing;

namespace {

QImage pngFile(const char* name) {
    const QImage image(QStringLiteral(MOTREL_RESOURCES "/") + QString::fromLatin1(name));
    if (image.isNull()) qFatal("cannot read %s", name);
    return image;
}

// Both in one format, so that equal pixels compare equal whatever format each came in.
bool samePixels(const QImage& shown, const QImage& expected) {
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    return shown.convertToFormat(format) == expected.convertToFormat(format);
}

}  // namespace

class PicturesTest : public FormTestCase {
    Q_OBJECT

private slots:
    void compiledInPixelsAreThoseOfThePngFile_data();
    void compiledInPixelsAreThoseOfThePngFile();
    void windowShowsEachPictureWhereItBelongs();
};

void PicturesTest::compiledInPixelsAreThoseOfThePngFile_data() {
    QTest::addColumn<const motrel::pictures::Picture*>("picture");
    QTest::addColumn<QString>("file");
    QTest::newRow("address picture")
        << &motrel::pictures::addressPicture << QStringLiteral("address_picture.png");
    QTest::newRow("form icon") << &motrel::pictures::formIcon << QStringLiteral("form_icon.png");
    QTest::newRow("main icon") << &motrel::pictures::mainIcon << QStringLiteral("main_icon.png");
}

void PicturesTest::compiledInPixelsAreThoseOfThePngFile() {
    QFETCH(const motrel::pictures::Picture*, picture);
    QFETCH(QString, file);
    const QImage expected = pngFile(qPrintable(file));
    const QImage compiledIn = picture->image();
    QCOMPARE(compiledIn.size(), expected.size());
    // The same format as the PNG reader gives, so that the toolkit converts it alike.
    QCOMPARE(compiledIn.format(), expected.format());
    QVERIFY(compiledIn == expected);
}

// State: the window as started. Expected: the address picture on the About page, the form's
// icon on the window and the main icon on the application, each pixel as in its file.
void PicturesTest::windowShowsEachPictureWhereItBelongs() {
    QVERIFY(samePixels(form_->Image1->pixmap().toImage(), pngFile("address_picture.png")));
    QVERIFY(samePixels(form_->windowIcon().pixmap(32, 32).toImage(), pngFile("form_icon.png")));
    QVERIFY(
        samePixels(QApplication::windowIcon().pixmap(32, 32).toImage(), pngFile("main_icon.png")));
}

int main(int argc, char** argv) { return runWindowTests<PicturesTest>(argc, argv); }

#include "pictures_test.moc"

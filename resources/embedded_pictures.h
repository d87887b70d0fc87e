// The program's pictures, decoded from the PNG files beside this header when the program is
// built (embed_pictures.cpp), so that start-up shows them without decoding anything.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdint>

namespace motrel::pictures {

// One picture's pixels, row after row from the top, each pixel one QRgb in the given format.
struct Picture {
    int width;
    int height;
    QImage::Format format;  // RGB32 for an opaque picture, ARGB32 for one with transparency
    const std::uint32_t* pixels;

    // The picture as an image over the stored pixels, without copying them.
    QImage image() const {
        return QImage(reinterpret_cast<const uchar*>(pixels), width, height,
                      width * static_cast<qsizetype>(sizeof(std::uint32_t)), format);
    }
    QPixmap pixmap() const { return QPixmap::fromImage(image()); }
    QIcon icon() const { return QIcon(pixmap()); }
};

extern const Picture addressPicture;  // the About page's picture, 331 x 41
extern const Picture formIcon;        // the window's icon, 32 x 32
extern const Picture mainIcon;        // the application's icon, 32 x 32

}  // namespace motrel::pictures

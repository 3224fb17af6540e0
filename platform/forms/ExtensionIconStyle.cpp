/*
 * Replaces the two toolbar extension arrows of the wrapped style with icons read straight from
 * that style's PNG resources. standardIcon picks the file stem and sizes, and PngIcon loads them;
 * other icons, and arrows that fail to load, come from the base style.
 */
#include "platform/forms/ExtensionIconStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>
#include <array>

namespace forms {
namespace {

// Where the base style finds the arrows, by the size of each file.
constexpr const char* kArrowFolder = ":/qt-project.org/styles/commonstyle/images/";
// Each size is also the end of a file name: 8 gives "toolbar-ext-h-8.png".
constexpr std::array<int, 3> kHorizontalSizes{8, 16, 32};
constexpr std::array<int, 3> kVerticalSizes{5, 10, 20};

// The icon made of the named PNG files, read as PNG; a null icon when one is missing.
template <std::size_t N>
QIcon PngIcon(const QString& stem, const std::array<int, N>& sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        QImageReader reader(QLatin1String(kArrowFolder) + stem + QString::number(size) + QStringLiteral(".png"), "png");
        // Holds the reader to the PNG format named above, so it does not go on to try others.
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        // One unreadable size gives up the whole icon, so the caller falls back to the base style
        // instead of using a partial set.
        if (image.isNull()) return QIcon();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

ExtensionIconStyle::ExtensionIconStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon ExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Without an option to give the direction, the application's own layout direction decides
    // which way the horizontal arrow points.
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    QIcon arrows;
    if (icon == SP_ToolBarHorizontalExtensionButton)
        arrows = PngIcon(rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-"), kHorizontalSizes);
    else if (icon == SP_ToolBarVerticalExtensionButton)
        arrows = PngIcon(QStringLiteral("toolbar-ext-v-"), kVerticalSizes);
    return arrows.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : arrows;
}

void InstallExtensionIconStyle()
{
    // Wraps a new style made from the current one's name, not the current object, which setStyle
    // may delete. The application takes ownership of the new style.
    QApplication::setStyle(new ExtensionIconStyle(QApplication::style()->name()));
}

}  // namespace forms

/*
 * Compares the icons of ExtensionIconStyle with those of the style it is based on, image by image.
 * Both styles are made from the name of the style the application is running with, so the result
 * holds for that base style.
 */
#include "platform/forms/ExtensionIconStyle.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The arrows read as PNG files are the base style's own, at every size, in
// every mode and in both reading directions; other icons are the base style's.
TEST(ExtensionIconStyle, givesTheBaseStylesIconsPixelForPixel)
{
    const QString base = QApplication::style()->name();
    const forms::ExtensionIconStyle style(base);
    const std::unique_ptr<QStyle> original(QStyleFactory::create(base));
    // The close button is not an extension arrow, so it tests that other requests are passed on to
    // the base style.
    for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                            QStyle::SP_TitleBarCloseButton}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(testing::Message() << "icon " << icon << ", direction " << direction);
            QStyleOption option;
            // The reading direction reaches the style only through this option, as no widget is
            // given.
            option.direction = direction;
            const QIcon made = style.standardIcon(icon, &option, nullptr);
            const QIcon expected = original->standardIcon(icon, &option, nullptr);
            // With no sizes the loops below would compare nothing and the test would pass without
            // having checked a single image.
            ASSERT_FALSE(expected.availableSizes().isEmpty());
            EXPECT_EQ(made.availableSizes(), expected.availableSizes());
            for (const QSize size : expected.availableSizes())
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                    EXPECT_EQ(made.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage())
                        << size.width() << " x " << size.height() << ", mode " << mode;
        }
    }
}

}  // namespace

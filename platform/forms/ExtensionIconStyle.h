#pragma once

#include <QProxyStyle>

namespace forms {

// The application's style with one difference in how, not what, it draws:
// the arrows of a menu bar's extension button are read as the PNG files they
// are. The base style hands those files to QIcon without a format, and its
// reader then loads every image plugin installed to ask each about them:
// about a megabyte of libraries the game never uses, held for the whole run.
class ExtensionIconStyle final : public QProxyStyle {
public:
    // Wraps the style named `baseStyle`.
    explicit ExtensionIconStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Wraps the application's current style; before the first widget is made.
void InstallExtensionIconStyle();

}  // namespace forms

#include "platform/forms/qt/Fonts.h"

namespace forms {

void InstallFontSubstitution()
{
    const QString design = QString::fromUtf8(kDesignFontFamily);
    // substitute() returns the name itself while no substitution is registered.
    if (QFont::substitute(design) != QLatin1String(kSubstituteFontFamily))
        QFont::insertSubstitution(design, QString::fromLatin1(kSubstituteFontFamily));
}

QFont ToQFont(const Font& font)
{
    InstallFontSubstitution();
    QFont result(QString::fromUtf8(kDesignFontFamily));
    result.setPointSizeF(font.pointSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

}  // namespace forms

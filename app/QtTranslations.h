#pragma once

class QCoreApplication;

namespace app {

// Puts Qt's own words (dialog buttons, labels, tooltips, the usage text) in
// Japanese like the rest of the game, whatever the player's locale. Without
// Qt's Japanese translation installed, Qt's own words stay as they are.
void InstallQtTranslations(QCoreApplication& application);

}  // namespace app

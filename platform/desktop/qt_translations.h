// Qt's own texts in Japanese: the standard buttons of boxes and dialogs (はい, いいえ,
// キャンセル, …) and the file dialogs, as every caption around them is.
#pragma once

namespace platform {

// Installs Qt's Japanese translations (Debian's qt6-translations-l10n) into the running
// application; without them Qt's texts stay English. Call once the application exists.
void installQtTranslations();

}  // namespace platform

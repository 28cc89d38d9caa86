#pragma once
// The desktop editor in the user's language: its own texts and Qt's (the
// standard buttons, the file dialogs), and the core's through its
// translator. quarvel-cli installs none of this and stays English.
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace quarvel::ui {

// The folders that may hold quarvel_<language>.qm: beside the program (the
// build) and the prefix's share/quarvel/translations.
QStringList translationFolders();

// Loads the translations for the system's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) and installs them, with the core's translator; with
// QUARVEL_PSEUDO_TRANSLATION set, the pseudo-translation instead. An English
// locale, or one without a translation, keeps the English texts.
void installTranslations();

// A text as the pseudo-translation shows it: about 40 % longer, every letter
// accented, between brackets that show where it ends; the placeholders
// (%1, %lu), the mnemonic's letter and a shortcut after a tab kept as they
// are, so that a window shows it as it would a real translation.
QString pseudoTranslated(const QString& text);

// Every text through pseudoTranslated: to see that each text is translated
// and that every window has room for a longer one.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace quarvel::ui

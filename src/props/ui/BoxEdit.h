#pragma once
// The sheet's edit boxes as their rules want them: what typing lets in (each
// typed character shown at once as the box will hold it), and the typing
// limit, which text set by the program (a stored text, a chosen file) may
// pass without being cut. Texts go between the ANSI bytes of the code pages
// given and the screen.
#include "areas/CodePage.h"
#include "props/PageRules.h"

#include <QString>
#include <QValidator>

#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;

namespace quarvel::ui {

QString fromAnsi(std::string_view ansi, const CodePages& pages);
std::string toAnsi(const QString& text, const CodePages& pages);

// Applies the box's typing rules to what typing inserts, and to nothing else:
// the text the box was given stays as it was.
class BoxValidator : public QValidator {
    Q_OBJECT
public:
    BoxValidator(BoxId box, QLineEdit& edit, const CodePages& pages);

    State validate(QString& input, int& pos) const override;

private:
    const BoxRule& m_rule;
    CodePages m_pages;
    QString m_previous; // the box's text before the edit under validation
};

// Binds the box to its rule: the validator and the typing limit.
void bindBox(QLineEdit& edit, BoxId box, const CodePages& pages);
// Shows a text that the program sets (not typed): in full, even past the
// typing limit; typing then cannot make it longer.
void showBoxText(QLineEdit& edit, std::string_view ansi, const CodePages& pages);
std::string boxText(const QLineEdit& edit, const CodePages& pages);
// The same, but given back byte for byte while the box still shows it:
// bytes that have no character of their own on the screen survive.
std::string boxText(const QLineEdit& edit, const std::string& given, const CodePages& pages);

// A group list's entry at position 255 is the note that FGROUPS.VK holds more
// records than group numbers (groupChooserEntries): shown, never chosen. For
// the lists of the Groups page and of the Global Area Editor.
void disableEntryBeyondGroups(QComboBox& list);

} // namespace quarvel::ui

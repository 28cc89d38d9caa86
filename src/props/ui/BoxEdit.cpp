#include "props/ui/BoxEdit.h"

#include "areas/GroupDefinitions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include <algorithm>

namespace quarvel::ui {

namespace {

const char* kLimitProperty = "quarvelTypingLimit";

int typingLimitOf(const QLineEdit& edit)
{
    return edit.property(kLimitProperty).toInt();
}

// The limit grows to a longer text the program set, and shrinks with it
// back to the rule's limit as the operator deletes: typing never adds past it.
void fitLimit(QLineEdit& edit)
{
    const int limit = typingLimitOf(edit);
    if (limit > 0)
        edit.setMaxLength(std::max(limit, static_cast<int>(edit.text().size())));
}

} // namespace

QString fromAnsi(std::string_view ansi, const CodePages& pages)
{
    return QString::fromStdString(pages.ansiToUtf8(ansi));
}

std::string toAnsi(const QString& text, const CodePages& pages)
{
    return pages.utf8ToAnsi(text.toStdString());
}

BoxValidator::BoxValidator(BoxId box, QLineEdit& edit, const CodePages& pages)
    : QValidator(&edit), m_rule(boxRule(box)), m_pages(pages)
{
    m_previous = edit.text();
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_previous = text; });
}

QValidator::State BoxValidator::validate(QString& input, int& pos) const
{
    (void)pos;
    // The inserted run: what lies between the part kept at the front and
    // the part kept at the end.
    const qsizetype most = std::min(input.size(), m_previous.size());
    qsizetype front = 0;
    while (front < most && input[front] == m_previous[front])
        ++front;
    qsizetype back = 0;
    while (back < most - front && input[input.size() - 1 - back] == m_previous[m_previous.size() - 1 - back])
        ++back;
    const qsizetype length = input.size() - front - back;
    if (length <= 0)
        return Acceptable;
    QString typed;
    for (const QChar c : input.mid(front, length)) {
        // One character at a time, so that each keeps its place.
        const std::string ansi = c.isSurrogate() ? std::string("?") : toAnsi(QString(c), m_pages);
        const std::string shown = applyTypingRules(m_rule, ansi, m_pages);
        if (shown.empty())
            return Invalid; // a character typing does not let in (digits only)
        typed += fromAnsi(shown, m_pages);
    }
    input.replace(front, length, typed);
    return Acceptable;
}

void bindBox(QLineEdit& edit, BoxId box, const CodePages& pages)
{
    const BoxRule& rule = boxRule(box);
    edit.setProperty(kLimitProperty, static_cast<int>(rule.typingLimit));
    if (rule.upperCase || rule.oemCharacters || rule.digitsOnly)
        edit.setValidator(new BoxValidator(box, edit, pages));
    fitLimit(edit);
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit] { fitLimit(edit); });
}

void showBoxText(QLineEdit& edit, std::string_view ansi, const CodePages& pages)
{
    const QString text = fromAnsi(ansi, pages);
    if (typingLimitOf(edit) > 0)
        edit.setMaxLength(std::max(typingLimitOf(edit), static_cast<int>(text.size())));
    // Text the program sets is shown as it is: the rules are for typing.
    const QValidator* validator = edit.validator();
    edit.setValidator(nullptr);
    edit.setText(text);
    edit.setValidator(validator);
}

std::string boxText(const QLineEdit& edit, const CodePages& pages)
{
    return toAnsi(edit.text(), pages);
}

std::string boxText(const QLineEdit& edit, const std::string& given, const CodePages& pages)
{
    return edit.text() == fromAnsi(given, pages) ? given : boxText(edit, pages);
}

void disableEntryBeyondGroups(QComboBox& list)
{
    auto* model = qobject_cast<QStandardItemModel*>(list.model());
    if (model && model->rowCount() > kMaxGroupNumber)
        model->item(kMaxGroupNumber)->setEnabled(false);
}

} // namespace quarvel::ui

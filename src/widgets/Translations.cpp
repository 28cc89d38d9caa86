/*
 * Puts translators between the program's texts and the user. installTranslations either installs
 * the pseudo-translator alone, or loads Qt's catalogue and the program's own for the current
 * locale. On both paths it ends by handing the core translateForCore, which asks the same
 * installed translators through QCoreApplication. The application object must exist first, since
 * it gives the program's folder and owns the translators.
 */
#include "widgets/Translations.h"

#include "res/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextDocument>

#include <cstring>

namespace quarvel::ui {

namespace {

std::string translateForCore(const char* context, const char* source, int count)
{
    return QCoreApplication::translate(context, source, nullptr, count).toStdString();
}

QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("AaBCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz");
    // Pairs with the string above by position, so both must keep the same length and order; a
    // character not in the first comes back unchanged.
    static const QString marked = QString::fromUtf8("ÅåḂĆçĎďÉéĜĝĤĥÎîĴĵĶķĹļÑñÖöŔŕŠšŢţÜüŴŵÝýŽž");
    const auto at = plain.indexOf(c);
    return at < 0 ? c : marked.at(at);
}

// Whether the core or Qt reads the text as more than words: the group
// separator of numbers, the names of keys a shortcut is read from.
bool keptAsItIs(const char* context)
{
    // For these contexts translate returns a null string, which makes Qt go on to any other
    // translator and finally to the source text.
    return std::strcmp(context, "Numbers") == 0 || std::strcmp(context, "QShortcut") == 0;
}

} // namespace

QStringList translationFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"),
            QDir::cleanPath(program + QStringLiteral("/../share/quarvel/translations"))};
}

void installTranslations()
{
    auto* app = QCoreApplication::instance();
    if (qEnvironmentVariableIsSet("QUARVEL_PSEUDO_TRANSLATION")) {
        QCoreApplication::installTranslator(new PseudoTranslator(app));
        texts::setTranslator(&translateForCore);
        return;
    }
    const QLocale locale;
    // Qt's own texts: the standard buttons, the file dialogs, the key names.
    auto* qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* own = new QTranslator(app);
    bool loaded = false;
    // The first folder with a fitting catalogue wins, so one beside the program hides the
    // installed one.
    for (const QString& folder : translationFolders()) {
        if ((loaded = own->load(locale, QStringLiteral("quarvel"), QStringLiteral("_"), folder)))
            break;
    }
    // Qt asks the translator installed last first, so the program's own texts come before Qt's.
    if (loaded)
        QCoreApplication::installTranslator(own);
    else
        delete own;
    texts::setTranslator(&translateForCore);
}

QString pseudoTranslated(const QString& text)
{
    if (text.trimmed().isEmpty())
        return text;
    const bool rich = Qt::mightBeRichText(text);
    const auto tab = text.indexOf(QLatin1Char('\t'));
    const QString words = tab < 0 ? text : text.left(tab);
    QString out;
    qsizetype letters = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QChar c = words.at(i);
        // The whole run of letters and digits is copied, so %lu stays intact and %n is still there
        // for translate to fill in.
        if (c == QLatin1Char('%') && i + 1 < words.size() && words.at(i + 1).isLetterOrNumber()) {
            out += c;
            while (i + 1 < words.size() && words.at(i + 1).isLetterOrNumber())
                out += words.at(++i);
        } else if (c == QLatin1Char('&') && i + 1 < words.size()) {
            out += c;
            out += words.at(++i);
            ++letters;
        } else if (rich && c == QLatin1Char('<')) {
            const auto end = words.indexOf(QLatin1Char('>'), i);
            // Without a closing bracket the rest of the text is copied unaccented.
            const auto last = end < 0 ? words.size() - 1 : end;
            out += words.mid(i, last - i + 1);
            i = last;
        } else {
            out += accented(c);
            if (c.isLetterOrNumber())
                ++letters;
        }
    }
    // Two of the added characters are the brackets.
    const qsizetype added = std::max<qsizetype>(2, (words.size() * 2 + 4) / 5);
    // For 10 characters added is 4: two brackets, a space and one dot.
    const QString padding = QString(added > 2 ? added - 3 : 0, QChar(0x00B7));
    out = QChar(0x27E6) + out + (padding.isEmpty() ? QString() : QLatin1Char(' ') + padding) + QChar(0x27E7);
    // A text of placeholders, tags or signs alone, such as "%1", has nothing to translate and
    // stays bare.
    if (letters == 0)
        out = words;
    return tab < 0 ? out : out + text.mid(tab);
}

QString PseudoTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const
{
    Q_UNUSED(disambiguation)
    if (sourceText == nullptr || keptAsItIs(context))
        return {};
    QString text = pseudoTranslated(QString::fromUtf8(sourceText));
    if (n >= 0)
        text.replace(QStringLiteral("%n"), QString::number(n));
    return text;
}

} // namespace quarvel::ui

/*
 * Chooses an access letter for each caption of a menu, writes '&' before it, and keeps a menu
 * bar's texts in that form as they change. An event filter on the bar and its menus reacts to
 * action events by collecting that menu's captions, marking them together and writing them back.
 * Since a letter depends on those taken before it, one change marks the whole menu anew.
 */
#include "qt/menu_access_keys.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>

namespace kvadrilon::qt {

namespace {

bool IsVowel(QChar c) { return QStringLiteral("aeiouyаеёиоуыэюя").contains(c.toLower()); }

// The place of the caption's access letter, or -1.
qsizetype ChooseLetter(const QString& caption, const QSet<QChar>& taken) {
    // Compares in lower case, so `taken` must hold lower-case letters.
    const auto free = [&](qsizetype i) {
        return caption[i].isLetterOrNumber() && !taken.contains(caption[i].toLower());
    };
    // Sorts the places by preference, so the first free one found below is the best. With 'ф'
    // taken, "Фон" loses its word start, 'о' goes to `others`, and 'н' at place 2 is chosen as the
    // only consonant.
    QList<qsizetype> wordStarts, consonants, others;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (!caption[i].isLetterOrNumber()) continue;
        if (i == 0 || !caption[i - 1].isLetterOrNumber()) wordStarts << i;
        else if (!IsVowel(caption[i]) && caption[i].isLetter()) consonants << i;
        else others << i;
    }
    for (const QList<qsizetype>* places : {&wordStarts, &consonants, &others})
        for (const qsizetype i : *places)
            if (free(i)) return i;
    return -1;
}

// Keeps one bar's menus marked.  An item's text is either a caption as the
// window last set it or the marked text set here; the caption is kept
// beside the marked text to tell them apart.
class AccessKeys : public QObject {
public:
    // The bar is the parent, so the filter is deleted along with it.
    explicit AccessKeys(QMenuBar& bar) : QObject(&bar) { Watch(bar); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Setting a text in Mark itself sends ActionChanged; without `busy_` that event would
        // start another Mark in the middle of the first.
        if (!busy_ && (type == QEvent::ActionAdded || type == QEvent::ActionChanged || type == QEvent::ActionRemoved)) {
            if (QMenu* menu = static_cast<QActionEvent*>(event)->action()->menu(); menu && type == QEvent::ActionAdded)
                Watch(*menu);
            Mark(*static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Goes down through the submenus present now; those added later reach it through ActionAdded.
    // Installing the same filter twice on a menu does not make it run twice.
    void Watch(QWidget& menu) {
        menu.installEventFilter(this);
        Mark(menu);
        for (QAction* action : menu.actions())
            if (QMenu* submenu = action->menu()) Watch(*submenu);
    }

    // With "Файл" stored beside "&Файл", the text "&Файл" gives back "Файл", while a newly set
    // "File" differs from the stored mark and is taken as the caption. An action not marked yet
    // has no stored text, which could equal only an empty one, and Mark skips those.
    static QString Caption(const QAction& action) {
        const QString text = action.text();
        return text == action.property(MarkedProperty).toString() ? action.property(CaptionProperty).toString() : text;
    }

    // `items`, `captions` and `marked` run in parallel, so a skipped action must be left out of
    // both lists.
    void Mark(QWidget& menu) {
        QList<QAction*> items;
        QStringList captions;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator() || action->text().isEmpty()) continue;
            items << action;
            captions << Caption(*action);
        }
        const QStringList marked = MarkAccessKeys(captions);
        busy_ = true;
        for (qsizetype k = 0; k < items.size(); ++k) {
            items[k]->setProperty(CaptionProperty, captions[k]);
            items[k]->setProperty(MarkedProperty, marked[k]);
            items[k]->setText(marked[k]);
        }
        busy_ = false;
    }

    static constexpr char CaptionProperty[] = "kvadrilonCaption";
    static constexpr char MarkedProperty[] = "kvadrilonMarkedCaption";
    bool busy_ = false;
};

}  // namespace

QStringList MarkAccessKeys(const QStringList& captions) { return MarkAccessKeys(captions, {}); }

QSet<QChar> AccessLetters(const QStringList& marked) {
    QSet<QChar> letters;
    // A trailing '&' marks nothing, hence the bound. A doubled '&' is passed over as a pair: in
    // "A&&B" the second '&' would otherwise make 'b' look like an access letter.
    for (const QString& text : marked)
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&')) continue;
            if (text[i + 1] != QLatin1Char('&')) letters << text[i + 1].toLower();
            ++i;
        }
    return letters;
}

// `taken` is a copy that grows with each caption, so earlier captions choose first. With nothing
// taken, "A&B" becomes "&A&&B". A caption without a free letter is still appended, which keeps the
// result aligned with the input.
QStringList MarkAccessKeys(const QStringList& captions, QSet<QChar> taken) {
    QStringList marked;
    for (const QString& caption : captions) {
        const qsizetype letter = ChooseLetter(caption, taken);
        QString text;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (i == letter) text += QLatin1Char('&');
            text += caption[i];
            if (caption[i] == QLatin1Char('&')) text += QLatin1Char('&');
        }
        if (letter >= 0) taken << caption[letter].toLower();
        marked << text;
    }
    return marked;
}

void GiveMenusAccessKeys(QMenuBar& bar) {
    new AccessKeys(bar);
    // The bar must already be in its window here, since the shortcut belongs to whatever window()
    // returns now. Using the bar as the connection's context ends the connection with the bar,
    // whose reference the lambda holds.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar.window());
    QObject::connect(f10, &QShortcut::activated, &bar, [&bar] {
        for (QAction* menu : bar.actions())
            if (menu->isVisible() && menu->isEnabled() && !menu->isSeparator()) {
                bar.setActiveAction(menu);
                return;
            }
    });
}

}  // namespace kvadrilon::qt

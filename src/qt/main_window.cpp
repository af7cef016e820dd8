#include "qt/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDate>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <exception>
#include <map>
#include <new>
#include <string>
#include <string_view>

#include <QPlainTextEdit>
#include <QShortcut>
#include <QTimer>

#include "form/commands.h"
#include "i18n/game_texts.h"
#include "i18n/language.h"
#include "qt/about_box.h"
#include "qt/file_dialogs.h"
#include "qt/help_window.h"
#include "qt/image_view.h"
#include "qt/kept_game.h"
#include "qt/menu_access_keys.h"
#include "qt/menu_shortcuts.h"
#include "qt/message_boxes.h"
#include "qt/mouse_move_watch.h"
#include "qt/number_label.h"
#include "qt/pause_panel.h"
#include "qt/process_limits.h"
#include "qt/settings.h"
#include "qt/window_style.h"

namespace kvadrilon::qt {

using namespace kvadrilon::i18n;

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Extra buttons, such as the side ones, act as the left button here, though GameShift gives them
// no button bit.
TMouseButton GameButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton: return TMouseButton::Right;
        case Qt::MiddleButton: return TMouseButton::Middle;
        default: return TMouseButton::Left;
    }
}

// The toolkit's shift state: Shift 1, Alt 2, Ctrl 4, then the pressed button
// (left 8, right 16, middle 32).
int GameShift(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::AltModifier) shift |= 2;
    if (modifiers & Qt::ControlModifier) shift |= 4;
    if (button == Qt::LeftButton) shift |= 8;
    if (button == Qt::RightButton) shift |= 16;
    if (button == Qt::MiddleButton) shift |= 32;
    return shift;
}

const QColor Silver(0xC0, 0xC0, 0xC0);

// The client area below the menu that the designed positions refer to.
constexpr int SurfaceWidth = 756;
// Also the least height left for the surface: the constructor enlarges the window when the menu
// bar would cut into it.
constexpr int SurfaceHeight = 558;
// The variant count stands beside its title, or on the next line under it
// when it would come closer than this to the right edge.
constexpr int EdgeMargin = 4;

// Where the buttons stand on the surface, by designer name.
const struct {
    const char* name;
    int left, top, width, height;
} ButtonPlaces[] = {
    {"Button8", 592, 24, 75, 25},  {"Button3", 592, 56, 75, 25},   {"Button4", 592, 88, 75, 25},
    {"Button7", 592, 120, 75, 25}, {"Button9", 568, 152, 121, 25}, {"Button10", 568, 280, 121, 25},
};

// The choices the window keeps between runs, by designer name: each is
// stored as the player switches it.
const struct {
    const char* name;
    void (*remember)(bool on);
} KeptChoices[] = {
    {"N17", SetAskBeforeLongEvaluationSetting},
    {"N18", SetReportEvaluationEndSetting},
    {"N23", SetLegibleDigitsSetting},
    {"N15", SetCheckSolvabilitySetting},
};

}  // namespace

Form1Window::Form1Window(const QString& positionFolder, QWidget* parent)
    : QMainWindow(parent), form_(*this, QFile::encodeName(positionFolder).toStdString()) {
    setObjectName(QStringLiteral("Form1"));
    setFont(WindowFont());
    setCursor(Qt::UpArrowCursor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Silver);
    setPalette(palette);
    setAutoFillBackground(true);

    // Searches run on the game's worker; the window stays live meanwhile.
    form_.Game().AddListener(&statistics_);
    form_.SetTextMaker([](const GameMessage& message) { return GameText(message).toStdString(); });
    GameOptions options = form_.Game().Options();
    options.BackgroundSearch = true;
    options.SearchThreads = SearchThreadsSetting();
    options.LiveChecks = true;
    options.AskBeforeLongEvaluation = AskBeforeLongEvaluationSetting();
    options.ReportEvaluationEnd = ReportEvaluationEndSetting();
    form_.Game().SetOptions(std::move(options));
    form_.Game().SetLiveCheck(CheckSolvabilitySetting());
    form_.Style.LegibleDigits = LegibleDigitsSetting();
    // «Задача дня» is the puzzle of the player's own calendar day.
    form_.Today = [] {
        const QDate today = QDate::currentDate();
        return CivilDate{today.year(), today.month(), today.day()};
    };
    searchTimer_ = new QTimer(this);
    searchTimer_->setInterval(33);
    connect(searchTimer_, &QTimer::timeout, this, [this] { Handle([this] { form_.Poll(); }); });

    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("Form1Surface"));
    surface_->installEventFilter(this);
    setCentralWidget(surface_);
    BuildControls();
    BuildMenu();
    // The clock of a game out of the player's sight stops; the state given
    // is the one that counts, not the one asked for at some later moment.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        applicationActive_ = state == Qt::ApplicationActive;
        FollowAway();
    });
    ShowFocusClearly(*surface_);

    PlaceWindow(*this, QRect(214, 125, 764, 604));
    resize(width(), std::max(height(), menuBar()->sizeHint().height() + SurfaceHeight));
    Handle([this] { form_.FormCreate(); });
    Retranslate();
}

Form1Window::~Form1Window() = default;

// The label belongs to the surface, but is not yet tied to a control of the form. A caller whose
// label is to follow the game adds it to labels_ itself. No layout manages the surface, so the
// label is sized to its text by hand.
QLabel* Form1Window::AddLabel(const QString& name, int left, int top, const QString& caption) {
    auto* label = new QLabel(caption, surface_);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void Form1Window::AddButton(const FormCommand& command) {
    auto* button = new QPushButton(surface_);
    button->setObjectName(QString::fromLatin1(command.Name));
    for (const auto& place : ButtonPlaces)
        if (std::string_view(place.name) == command.Name)
            button->setGeometry(place.left, place.top, place.width, place.height);
    button->setCursor(Qt::ArrowCursor);
    button->setAutoDefault(false);
    const auto click = command.Handler;
    connect(button, &QPushButton::clicked, this, [this, click] { Handle([this, click] { (form_.*click)(); }); });
    // The stop button's Esc acts wherever the focus is in the window.
    if (const QKeySequence key = ShortCutKeySequence(command.ShortCut); !key.isEmpty()) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, click] { Handle([this, click] { (form_.*click)(); }); });
    }
    buttons_.emplace_back(&command, button);
}

// The view keeps a reference to the control's canvas and not a copy, so what a handler draws shows
// at the next Refresh. The three arguments after the button are the shift state and the canvas
// pixel.
ImageView* Form1Window::AddImage(TImage& control, const QString& name, int left, int top,
                                 void (TForm1::*mouseDown)(TMouseButton, int, int, int)) {
    auto* view = new ImageView(control.Canvas, surface_);
    view->setObjectName(name);
    view->move(left, top);
    connect(view, &ImageView::pressed, this,
            [this, mouseDown](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
                Handle([&] { (form_.*mouseDown)(GameButton(button), GameShift(button, modifiers), x, y); });
            });
    return view;
}

void Form1Window::AddItem(QMenu* menu, const FormCommand& command) {
    const TMenuItem& control = form_.*command.Item;
    auto* action = menu->addAction(GameText(control.Caption));
    action->setObjectName(QString::fromLatin1(command.Name));
    QList<QKeySequence> keys;
    for (int shortCut : {control.ShortCut, control.SecondShortCut})
        if (const QKeySequence key = ShortCutKeySequence(shortCut); !key.isEmpty()) keys << key;
    action->setShortcuts(keys);
    // Also while the help window is active, unless the key means something there.
    if (!command.Has(MainWindowOnly)) action->setShortcutContext(Qt::ApplicationShortcut);
    action->setCheckable(command.Has(Checkable));
    const auto click = command.Handler;
    connect(action, &QAction::triggered, this, [this, click] { Handle([this, click] { (form_.*click)(); }); });
    // After the handler, which switches the choice.
    for (const auto& choice : KeptChoices)
        if (std::string_view(choice.name) == command.Name) {
            const auto remember = choice.remember;
            connect(action, &QAction::triggered, this, [&control, remember] { remember(control.Checked); });
        }
    items_.emplace_back(&command, action);
}

// `showHint` is captured by reference and read anew at each move, so it must be a field of the
// form that outlives the watch. A copy would stay false and run the handler at every move.
void Form1Window::WatchHover(QWidget* widget, const bool& showHint, void (TForm1::*mouseMove)()) {
    // The switch is thrown once; later moves have nothing left to do.
    new MouseMoveWatch(widget, [this, &showHint, mouseMove] {
        if (!showHint) Handle([this, mouseMove] { (form_.*mouseMove)(); });
    });
}

void Form1Window::BuildControls() {
    images_[0] = AddImage(form_.Image1, QStringLiteral("Image1"), 16, 24, &TForm1::Image1MouseDown);
    images_[1] = AddImage(form_.Image2, QStringLiteral("Image2"), 320, 24, &TForm1::Image2MouseDown);
    images_[2] = AddImage(form_.Image3, QStringLiteral("Image3"), 16, 296, &TForm1::Image3MouseDown);
    connect(images_[2], &ImageView::strikePressed, this,
            [this](int x, int y) { Handle([&] { form_.Image3MouseDown(TMouseButton::Right, 16, x, y); }); });

    const struct {
        TLabel& control;
        const char* name;
        int left, top;
    } labels[] = {
        {form_.Label1, "Label1", 16, 264},
        {form_.Label3, "Label3", 320, 264},
        {form_.Label105, "Label105", 96, 280},
        {form_.Label103, "Label103", 392, 280},
        {form_.Label109, "Label109", 616, 224},
        {form_.Label104, "Label104", 600, 368},
        {form_.Label107, "Label107", 600, 400},
        {form_.Label72, "Label72", 608, 472},
        // Below the variant count also when that goes under its title.
        {form_.Label108, "Label108", 600, 456},
        // The counter, in the free band between the replay button and the
        // progress bar's title.
        {form_.Label110, "Label110", 580, 184},
    };
    for (const auto& l : labels) labels_.emplace_back(&l.control, AddLabel(QString::fromLatin1(l.name), l.left, l.top));
    auto* label106 = new NumberLabel(QPoint(720, 400), QPoint(600, 416), SurfaceWidth - EdgeMargin, surface_);
    label106->setObjectName(QStringLiteral("Label106"));
    labels_.emplace_back(&form_.Label106, label106);

    // The result grid in the stock's order: chip k in column k div 8, row k mod 8.
    for (int k = 0; k < 64; ++k) {
        QLabel* label = AddLabel(Text(TForm1::ResultLabelName(k)), 320 + 32 * (k / 8), 296 + 32 * (k % 8));
        labels_.emplace_back(&form_.ResultLabels[static_cast<std::size_t>(k)], label);
    }

    // Numbering around the stock and the result grid, 32 pixels apart.
    static constexpr int BelowGrid[8] = {70, 71, 73, 74, 75, 76, 77, 86};
    for (int i = 0; i < 8; ++i) {
        const QString number = QString::number(i + 1);
        AddLabel(QStringLiteral("Label%1").arg(87 + i), 320 + 32 * i, 0, number);
        AddLabel(QStringLiteral("Label%1").arg(95 + i), 296, 24 + 32 * i, number);
        AddLabel(QStringLiteral("Label%1").arg(BelowGrid[i]), 320 + 32 * i, 544, number);
        AddLabel(QStringLiteral("Label%1").arg(78 + i), 296, 296 + 32 * i, number);
    }

    edit1_ = new QLineEdit(surface_);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setGeometry(712, 472, 25, 21);
    // The box's text is the game's before any handler reads it.
    connect(edit1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.Edit1.Text = text.toStdString(); });

    for (const FormCommand& command : FormCommands())
        if (command.Button) AddButton(command);
    const auto buttonWidget = [this](const char* name) {
        return surface_->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    QPushButton* button8 = buttonWidget("Button8");
    QPushButton* button3 = buttonWidget("Button3");
    QPushButton* button4 = buttonWidget("Button4");
    QPushButton* button7 = buttonWidget("Button7");
    QPushButton* button9 = buttonWidget("Button9");

    progressBar1_ = new QProgressBar(surface_);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setGeometry(568, 240, 177, 25);
    progressBar1_->setTextVisible(false);
    progressBar1_->setCursor(Qt::ArrowCursor);

    // Over the three images and the result grid, up to the buttons' column.
    pausePanel_ = new PausePanel(surface_);
    pausePanel_->setGeometry(0, 0, 566, SurfaceHeight);
    pausePanel_->hide();
    connect(pausePanel_, &PausePanel::goOnClicked, this, [this] { Handle([this] { form_.N42Click(); }); });

    setTabOrder(button3, button4);
    setTabOrder(button4, button7);
    setTabOrder(button7, edit1_);
    setTabOrder(edit1_, button8);
    setTabOrder(button8, button9);
    // The images come last: the board, the stock, the hint board.
    setTabOrder(button9, images_[0]);
    setTabOrder(images_[0], images_[1]);
    setTabOrder(images_[1], images_[2]);

    WatchHover(button7, form_.Button7.ShowHint, &TForm1::Button7MouseMove);
    WatchHover(button8, form_.Button8.ShowHint, &TForm1::Button8MouseMove);
    WatchHover(button3, form_.Button3.ShowHint, &TForm1::Button3MouseMove);
    WatchHover(button4, form_.Button4.ShowHint, &TForm1::Button4MouseMove);
    WatchHover(button9, form_.Button9.ShowHint, &TForm1::Button9MouseMove);
    const auto labelWidget = [this](const char* name) {
        return surface_->findChild<QLabel*>(QString::fromLatin1(name));
    };
    WatchHover(labelWidget("Label103"), form_.Label103.ShowHint, &TForm1::Label103MouseMove);
    WatchHover(labelWidget("Label104"), form_.Label104.ShowHint, &TForm1::Label104MouseMove);
    WatchHover(labelWidget("Label107"), form_.Label107.ShowHint, &TForm1::Label107MouseMove);
    WatchHover(labelWidget("Label72"), form_.Label72.ShowHint, &TForm1::Label72MouseMove);
}

// The interface's language: the window's own choice, not the game's.
void Form1Window::BuildLanguageMenu(QMenu* options) {
    languageMenu_ = options->addMenu(QString());
    languageMenu_->setObjectName(QStringLiteral("Language"));
    // The group is exclusive, so checking one language unchecks the one before.
    auto* languages = new QActionGroup(languageMenu_);
    for (const QString& code : AvailableLanguages()) {
        const Language language(code);
        QAction* item = languageMenu_->addAction(LanguageName(language));
        // "LanguageRussian", "LanguageEnglish", ...
        item->setObjectName(QStringLiteral("Language") +
                            QLocale::languageToString(QLocale(code).language()).remove(QLatin1Char(' ')));
        // Retranslate compares this code with the language in force to place the check mark.
        item->setData(code);
        item->setCheckable(true);
        item->setActionGroup(languages);
        // The language must be in force before Retranslate runs, because that looks the texts up
        // in it. `language` is captured by value, as the loop's own variable is gone by the time
        // of the click.
        connect(item, &QAction::triggered, this, [this, language] {
            SetLanguageSetting(language);
            SetLanguage(language);
            Retranslate();
        });
    }
}

void Form1Window::BuildMenu() {
    QMenuBar* mainMenu1 = menuBar();
    mainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    mainMenu1->setCursor(Qt::ArrowCursor);

    // The menus first, so that a menu opening from another comes first in it.
    std::map<std::string, QMenu*> menus;
    for (const FormMenu& m : FormMenus()) {
        const TMenuItem& control = form_.*m.Control;
        QMenu* menu = m.Parent ? menus.at(m.Parent)->addMenu(GameText(control.Caption))
                               : mainMenu1->addMenu(GameText(control.Caption));
        menu->setObjectName(QString::fromLatin1(m.Name));
        menus_.emplace_back(&control, menu);
        menus.emplace(m.Name, menu);
    }
    for (const FormCommand& command : FormCommands())
        if (command.Item) AddItem(menus.at(command.Menu), command);
    // The window's own items come last in their menus.
    BuildLanguageMenu(menus.at("N9"));
    QMenu* n2 = menus.at("N2");
    about_ = n2->addAction(QString());
    about_->setObjectName(QStringLiteral("About"));
    connect(about_, &QAction::triggered, this, [this] { ShowAboutBox(this); });

    QList<QKeySequence> shortcuts;
    for (const auto& [command, action] : items_) shortcuts << action->shortcuts();
    edit1_->installEventFilter(new MenuShortcutGuard(shortcuts, edit1_));
    GiveMenusAccessKeys(*mainMenu1);
}

QList<QKeySequence> Form1Window::ApplicationShortcuts() const {
    QList<QKeySequence> shortcuts;
    for (const auto& [command, action] : items_)
        if (action->shortcutContext() == Qt::ApplicationShortcut) shortcuts << action->shortcuts();
    return shortcuts;
}

// The shortcuts are read from the finished menu, which the constructor has built. Null is accepted
// and only clears the link.
void Form1Window::SetHelpWindow(TForm2* help) {
    help_ = help;
    // The help text's own keys (its undo among them) give way to the menu's.
    if (help_) help_->Memo1()->installEventFilter(new MenuShortcutGuard(ApplicationShortcuts(), help_->Memo1()));
}

KeptGame& Form1Window::KeepGameIn(const QString& file) {
    kept_ = std::make_unique<KeptGame>(*this, file);
    form_.KeepGame = [this] { return kept_->Keep(); };
    return *kept_;
}

void Form1Window::Handle(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const GameError& error) {
        ShowError(form_.Text(error.Message()));
    } catch (const std::bad_alloc&) {
        // Its what() is the library's name for it, no words for a player.
        ShowErrorBox(this, QCoreApplication::translate("Window", "Не хватило памяти компьютера"));
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowErrorBox(this, QCoreApplication::translate("Window", "Неизвестная ошибка"));
    }
    if (form_.Polling() != searchTimer_->isActive()) {
        if (form_.Polling()) {
            searchTimer_->start();
        } else {
            searchTimer_->stop();
            // Every job has ended: what their threads freed goes back.
            ReturnFreedMemory();
        }
    }
    CopyControls();
    if (kept_) kept_->Follow();
}

void Form1Window::CopyControls() {
    setWindowTitle(GameText(form_.Caption));
    for (const auto& [control, label] : labels_) {
        const QString caption = GameText(control->Caption);
        if (label->text() != caption) {
            label->setText(caption);
            label->adjustSize();
        }
        label->setVisible(control->Visible);
        label->setToolTip(control->ShowHint ? GameText(control->Hint) : QString());
    }
    // While a search runs only what leaves the game as it is stays enabled,
    // and while the game is paused only what leaves it alone.
    const bool searching = form_.Searching();
    const bool paused = form_.Paused();
    const auto enabled = [&](const FormCommand& command, bool controlEnabled) {
        return controlEnabled && (!searching || command.Has(WhileSearching)) && (!paused || command.Has(WhilePaused));
    };
    // The buttons' access keys keep clear of the menu bar's letters, which
    // Alt+letter reaches as well.
    QStringList barTexts, captions;
    for (const QAction* menu : menuBar()->actions()) barTexts << menu->text();
    for (const auto& [command, button] : buttons_)
        if (!command->Has(NoAccessKey)) captions << GameText((form_.*command->Button).Caption);
    const QStringList marked = MarkAccessKeys(captions, AccessLetters(barTexts));
    qsizetype next = 0;
    for (const auto& [command, button] : buttons_) {
        const TButton& control = form_.*command->Button;
        button->setText(command->Has(NoAccessKey) ? GameText(control.Caption) : marked[next++]);
        button->setEnabled(enabled(*command, control.Enabled));
        button->setVisible(control.Visible);
        button->setToolTip(control.ShowHint ? GameText(control.Hint) : QString());
    }
    for (const auto& [command, action] : items_) {
        const TMenuItem& control = form_.*command->Item;
        action->setText(GameText(control.Caption));
        action->setChecked(control.Checked);
        action->setEnabled(enabled(*command, control.Enabled));
    }
    edit1_->setEnabled(!searching && !paused);
    pausePanel_->setVisible(paused);
    if (paused) pausePanel_->raise();
    // Hidden images take no keys and no clicks.
    for (ImageView* image : images_) image->setVisible(!paused);
    edit1_->setMaxLength(form_.Edit1.MaxLength > 0 ? form_.Edit1.MaxLength : 32767);
    const QString depth = Text(form_.Edit1.Text);
    if (edit1_->text() != depth) edit1_->setText(depth);
    progressBar1_->setRange(form_.ProgressBar1.Min, form_.ProgressBar1.Max);
    progressBar1_->setValue(form_.ProgressBar1.Position);
    std::array<CellMark, 64> marks{};
    for (int k = 0; k < 64; ++k) {
        switch (form_.Image3Marks[k]) {
            case HintMark::None: break;
            case HintMark::Keeps: marks[k] = CellMark::Keeps; break;
            case HintMark::Kills: marks[k] = CellMark::Kills; break;
            case HintMark::Waiting: marks[k] = CellMark::Waiting; break;
        }
    }
    images_[2]->SetMarks(marks);
    images_[2]->SetStruck(form_.Image3Struck);
    std::array<CellMark, 64> boardMarks{};
    if (form_.Image1LosingCell >= 0 && form_.Image1LosingCell < 64)
        boardMarks[form_.Image1LosingCell] = CellMark::LosingMove;
    images_[0]->SetMarks(boardMarks);
    for (ImageView* image : images_) image->Refresh();
}

void Form1Window::Retranslate() {
    for (const auto& [control, menu] : menus_) menu->setTitle(GameText(control->Caption));
    languageMenu_->setTitle(QCoreApplication::translate("Window", "Язык"));
    about_->setText(AboutCaption());
    pausePanel_->Retranslate();
    form_.RetranslateTexts();
    for (QAction* item : languageMenu_->actions())
        item->setChecked(item->data().toString() == CurrentLanguage().Code());
    CopyControls();
}

void Form1Window::FollowAway() {
    const bool away = isMinimized() || !applicationActive_;
    Handle([this, away] { form_.SetAway(away); });
}

void Form1Window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    if (event->type() == QEvent::WindowStateChange) FollowAway();
    QMainWindow::changeEvent(event);
}

void Form1Window::closeEvent(QCloseEvent* event) {
    // The value stands if FormCloseQuery throws: the error is shown and the window still closes,
    // so a failing question cannot lock the player in.
    bool close = true;
    Handle([&] { close = form_.FormCloseQuery(); });
    if (!close) {
        event->ignore();
        return;
    }
    // Reached only once the form has agreed to close, while the window still has its position to
    // be saved.
    if (kept_) kept_->Quit();
    // The help window lives as long as the main window and goes with it.
    if (help_) help_->hide();
    QMainWindow::closeEvent(event);
}

// The filter only watches: the events go on to the surface as usual. A click counts when both the
// press and the release fall on free surface, with any mouse button.
bool Form1Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_) {
        // A click on the free surface, not on a label or another control.
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A plain label passes its mouse presses up to the surface, so being called for the
            // surface is not enough; childAt tells whether a visible control lies under the point.
            surfacePressed_ = surface_->childAt(mouse->position().toPoint()) == nullptr;
        } else if (event->type() == QEvent::MouseButtonRelease && surfacePressed_) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            surfacePressed_ = false;
            // The surface keeps receiving the mouse until the button is let go, so the release may
            // lie outside it. Dragging off the surface or onto a control cancels the click.
            if (surface_->rect().contains(mouse->position().toPoint()) &&
                surface_->childAt(mouse->position().toPoint()) == nullptr) {
                Handle([this] { form_.FormClick(); });
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace kvadrilon::qt

/*
 * Lets the user build a naming rule and previews it on one name. The constructor creates the
 * controls, loads the stored choices, and only then connects the slots that change the rule and
 * makes the rule from the controls. After that a change in a control sets its part of the rule and
 * ends in UpdateNewName, which computes the preview, enables or disables Ok, and shows or clears
 * the error. Messages are kept as functions that word them, so that changeEvent can show one again
 * in another language.
 */
#include "BriskenRename/RenameDialog.h"

#include "BriskenRename/RenameStep.h"

#include "BriskenUtil/UI/ElidedLabel.h"

#include "BriskenUtil/UI/DialogKeys.h"

#include "Quolm/Application.h"
#include "Quolm/WidgetSettingKey.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace Kelvor::Brisken {

namespace {

char const* const MODE = "mode";
char const* const WHERE = "where";
char const* const TEXT = "text";
char const* const NUMBER = "number";
int const TOOLTIP_DURATION_MS = 3000;

enum class ErrorType { None = 0, BeginsWithDot = 1, EndsWithSpace = 2, RefusedCharacter = 3 };

// Worded on each call, so that a message shown after a language change reads in the new language.
QString GetErrorText(ErrorType error)
{
    // There is no default label, so a compiler can warn when an enumerator has no text; None
    // leaves the switch and gives a null string.
    switch (error) {
    case ErrorType::BeginsWithDot:
        return QCoreApplication::translate("QObject", "The file name can not begin with a dot");
    case ErrorType::EndsWithSpace:
        return QCoreApplication::translate("QObject", "The filename can not end with a space");
    case ErrorType::RefusedCharacter:
        return QCoreApplication::translate("QObject",
                                           "A file name can not hold \\ / : * ? \" < > | + or control characters");
    case ErrorType::None:
        break;
    }
    return {};
}

QString Tr(char const* text)
{
    return QCoreApplication::translate("RenameDialog", text);
}

QLabel* SubTitle(QWidget* parent, char const* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("styleTag", "subTitle");
    return label;
}

} // namespace

// The widgets belong to their Qt parents, so nothing here is deleted by hand. SetupForm fills the
// pointers and has to run before any other method touches them.
struct RenameDialog::Form {
    QLabel* labelTitle;
    QLabel* labelMode;
    QComboBox* cbMode;
    QLabel* labelWhere;
    QComboBox* cbWhere;
    QFrame* frameText;
    QLabel* labelText;
    QLineEdit* editText;
    QFrame* frameNumber;
    QLabel* labelNumber;
    QLineEdit* editNumber;
    QLabel* labelOld;
    ElidedLabel* labelOldName;
    QLabel* labelNew;
    ElidedLabel* labelNewName;
    QToolButton* cancelButton;
    QToolButton* okButton;
};

RenameDialog::RenameDialog(QWidget* parent, QString const& currentName, QDateTime date)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_form(std::make_unique<Form>()), m_date(std::move(date))
{
    SetupForm();
    auto& f = *m_form;
    // One to eight digits: 001 passes, a ninth digit is refused. An emptied field counts as
    // unfinished input, so the user can retype it; in number mode UpdateNewName keeps Ok off
    // meanwhile.
    f.editNumber->setValidator(new QRegExpValidator(QRegExp("\\d{1,8}", Qt::CaseSensitive), f.editNumber));
    // The escapes leave a class that excludes the backslash, the signs named in the message and
    // the control codes 0 to 31 and 127. Typing a:b thus leaves ab and shows the message at the
    // colon.
    f.editText->setValidator(
        new QRegExpValidator(QRegExp("[^\\\\/:*?\"<>|+\\x0000-\\x001f\\x007f]*", Qt::CaseSensitive), f.editText));
    connect(f.editText, &QLineEdit::inputRejected, this,
            [this] { ShowError([] { return GetErrorText(ErrorType::RefusedCharacter); }); });
    if (!currentName.isEmpty())
        f.labelOldName->SetOriginText(currentName);
    // Comes before the slots are connected because they use m_rule, which is still null here. The
    // call is virtual, but during construction it runs this class's version and not an override.
    LoadSettings();
    connect(f.okButton, &QToolButton::clicked, this, &RenameDialog::OnAccepted);
    connect(f.cancelButton, &QToolButton::clicked, this, &RenameDialog::OnRejected);
    connect(f.cbMode, qOverload<int>(&QComboBox::currentIndexChanged), this, &RenameDialog::OnModeChanged);
    connect(f.cbWhere, qOverload<int>(&QComboBox::currentIndexChanged), this, &RenameDialog::OnWhereChanged);
    connect(f.editText, &QLineEdit::textChanged, this, &RenameDialog::OnTextChanged);
    connect(f.editNumber, &QLineEdit::textChanged, this, &RenameDialog::OnNumberChanged);
    m_rule = std::make_unique<Sorvent::RenameSettings>(f.editText->text(), f.editNumber->text());
    // The index is cast as it is, so the entries of cbWhere must stand in the order of the
    // enumerators; the same goes for cbMode and its enum below.
    m_rule->SetWhere(static_cast<Sorvent::RenameSettings::Where>(f.cbWhere->currentIndex()));
    UpdateNewName();
    int const mode = f.cbMode->currentIndex();
    // At most one field shows: text for mode 0, number for mode 1, neither for the two date modes.
    // OnModeChanged was not yet connected when the settings loaded, so it is done by hand here.
    f.frameText->setVisible(mode == 0);
    f.frameNumber->setVisible(mode == 1);
    m_rule->SetMode(static_cast<Sorvent::RenameSettingsMode>(mode));
    UpdateNewName();
    f.editNumber->setAttribute(Qt::WA_MacShowFocusRect, false);
    f.editText->setAttribute(Qt::WA_MacShowFocusRect, false);
    f.cancelButton->setFocus();
}

// Defined here, where Form is complete: the unique_ptr in the header cannot destroy a type it only
// knows by name.
RenameDialog::~RenameDialog() = default;

void RenameDialog::SetupForm()
{
    auto& f = *m_form;
    setObjectName("RenameDialog");
    resize(292, 464);
    auto* layout = new QVBoxLayout(this);
    f.labelTitle = new QLabel(this);
    f.labelTitle->setObjectName("labelTitle");
    f.labelTitle->setAlignment(Qt::AlignCenter);
    f.labelMode = SubTitle(this, "labelMode");
    f.cbMode = new QComboBox(this);
    f.cbMode->setObjectName("cbMode");
    // Empty entries that RetranslateForm fills by index. Their number must match its lists, four
    // modes and three places, since setItemText adds no entry.
    f.cbMode->addItems({QString(), QString(), QString(), QString()});
    f.labelWhere = SubTitle(this, "labelWhere");
    f.cbWhere = new QComboBox(this);
    f.cbWhere->setObjectName("cbWhere");
    f.cbWhere->addItems({QString(), QString(), QString()});
    f.frameText = new QFrame(this);
    f.frameText->setObjectName("frameText");
    auto* textLayout = new QVBoxLayout(f.frameText);
    textLayout->setContentsMargins(0, 0, 0, 0);
    f.labelText = SubTitle(f.frameText, "labelText");
    f.editText = new QLineEdit(f.frameText);
    f.editText->setObjectName("editText");
    f.editText->setMaxLength(50);
    f.editText->setFocusPolicy(Qt::ClickFocus);
    textLayout->addWidget(f.labelText);
    textLayout->addWidget(f.editText);
    f.frameNumber = new QFrame(this);
    f.frameNumber->setObjectName("frameNumber");
    auto* numberLayout = new QVBoxLayout(f.frameNumber);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    f.labelNumber = SubTitle(f.frameNumber, "labelNumber");
    f.editNumber = new QLineEdit(f.frameNumber);
    f.editNumber->setObjectName("editNumber");
    f.editNumber->setFocusPolicy(Qt::ClickFocus);
    numberLayout->addWidget(f.labelNumber);
    numberLayout->addWidget(f.editNumber);
    f.labelOld = SubTitle(this, "labelOld");
    f.labelOldName = new ElidedLabel(this);
    f.labelOldName->setObjectName("labelOldName");
    f.labelNew = SubTitle(this, "labelNew");
    f.labelNewName = new ElidedLabel(this);
    f.labelNewName->setObjectName("labelNewName");
    for (QWidget* widget :
         std::initializer_list<QWidget*>{f.labelTitle, f.labelMode, f.cbMode, f.labelWhere, f.cbWhere, f.frameText,
                                         f.frameNumber, f.labelOld, f.labelOldName, f.labelNew, f.labelNewName})
        layout->addWidget(widget);
    layout->addStretch();
    auto* buttons = new QHBoxLayout();
    f.cancelButton = new QToolButton(this);
    f.cancelButton->setObjectName("cancelButton");
    f.cancelButton->setProperty("styleTag", "blueButtonOnDialog");
    f.okButton = new QToolButton(this);
    f.okButton->setObjectName("okButton");
    f.okButton->setProperty("styleTag", "greenButtonOnDialog");
    buttons->addStretch();
    buttons->addWidget(f.cancelButton);
    buttons->addWidget(f.okButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    // These are the defaults too: LoadSettings passes the text a field holds now as the fallback
    // for a value not yet stored.
    f.editText->setText("text");
    f.editNumber->setText("001");
    RetranslateForm();
}

void RenameDialog::RetranslateForm()
{
    auto& f = *m_form;
    setWindowTitle(Tr("Dialog"));
    f.labelTitle->setText(Tr("Rename"));
    f.labelMode->setText(Tr("Rename mode"));
    QStringList const modes{Tr("Add text"), Tr("Add number"), Tr("Add date"), Tr("Add date and time")};
    // Renaming the entries in place keeps the current choice; clearing and refilling the box would
    // lose it and set off its slot.
    for (int i = 0; i < modes.size(); ++i)
        f.cbMode->setItemText(i, modes[i]);
    f.labelWhere->setText(Tr("Where"));
    QStringList const places{Tr("Before"), Tr("After"), Tr("Instead")};
    for (int i = 0; i < places.size(); ++i)
        f.cbWhere->setItemText(i, places[i]);
    f.labelText->setText(Tr("Text"));
    f.labelNumber->setText(Tr("Starting with"));
    f.labelOld->setText(Tr("Current name"));
    f.labelNew->setText(Tr("New name"));
    f.cancelButton->setText(Tr("Cancel"));
    f.okButton->setText(Tr("Ok"));
}

Sorvent::RenameSettings const& RenameDialog::GetRenameSettings() const
{
    return *m_rule;
}

void RenameDialog::LoadSettings()
{
    auto const settings = App::Application::GetSettingsManager();
    auto& f = *m_form;
    f.editText->setText(settings->Read(App::WidgetSettingKey(*this, TEXT), f.editText->text()).toString());
    f.editNumber->setText(settings->Read(App::WidgetSettingKey(*this, NUMBER), f.editNumber->text()).toString());
    f.cbMode->setCurrentIndex(settings->Read(App::WidgetSettingKey(*this, MODE), f.cbMode->currentIndex()).toInt());
    f.cbWhere->setCurrentIndex(settings->Read(App::WidgetSettingKey(*this, WHERE), f.cbWhere->currentIndex()).toInt());
}

void RenameDialog::SaveSettings() const
{
    auto const settings = App::Application::GetSettingsManager();
    auto const& f = *m_form;
    // All four choices are stored, including the text of a field that the current mode hides.
    settings->Write(App::WidgetSettingKey(*this, TEXT), f.editText->text());
    settings->Write(App::WidgetSettingKey(*this, NUMBER), f.editNumber->text());
    settings->Write(App::WidgetSettingKey(*this, MODE), f.cbMode->currentIndex());
    settings->Write(App::WidgetSettingKey(*this, WHERE), f.cbWhere->currentIndex());
}

void RenameDialog::UpdateNewName()
{
    auto& f = *m_form;
    // The rule keeps state between calls, so it is reset to show the name the first photo would
    // get, not that of a later one.
    m_rule->Reset();
    // Without a valid date the present time stands in, so that the date modes still have something
    // to show; m_date itself stays as it was.
    QDateTime const date = m_date.isValid() ? m_date : QDateTime::currentDateTime();
    f.labelNewName->SetOriginText((*m_rule)(f.labelOldName->GetOriginText(), date));
    int const mode = f.cbMode->currentIndex();
    QLineEdit* const field = mode == 0 ? f.editText : mode == 1 ? f.editNumber : nullptr;
    bool valid = true;
    ErrorType error = ErrorType::None;
    if (field) {
        QString const text = field->text();
        // An empty field turns Ok off but shows no message, as error stays None.
        if (text.isEmpty()) {
            valid = false;
        } else if (text.endsWith(' ')) {
            valid = false;
            error = ErrorType::EndsWithSpace;
        } else if (text.startsWith('.') && f.cbWhere->currentIndex() != 1) {
            // Place 1 puts the text after the old name, where its dot does not begin the file
            // name; a text of .a is refused for places 0 and 2. A trailing space is refused
            // whatever the place.
            valid = false;
            error = ErrorType::BeginsWithDot;
        }
    }
    std::function<QString()> message;
    if (error != ErrorType::None)
        message = [error] { return GetErrorText(error); };
    // What the fields let through can still make a name no file can have (a NUL set from outside,
    // a name of dots): the rename would refuse it, so the dialog says why first.
    QString const refusal = valid ? Detail::RefusalOf(FromQString(f.labelNewName->GetOriginText()),
                                                      FromQString(f.labelOldName->GetOriginText()))
                                  : QString();
    // Null, not empty, means that there is no refusal.
    if (!refusal.isNull()) {
        valid = false;
        message = [refusal] { return Tr("Cannot rename: %1").arg(refusal); };
    }
    f.okButton->setEnabled(valid);
    if (message) {
        ShowError(std::move(message));
        return;
    }
    // Forgotten here, or a language change within the three seconds would bring back an error that
    // has been put right.
    m_error = nullptr;
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

void RenameDialog::ShowError(std::function<QString()> message)
{
    m_error = std::move(message);
    // Runs as long as the timer below; changeEvent asks this deadline whether the message is still
    // due.
    m_errorShown.setRemainingTime(TOOLTIP_DURATION_MS);
    QToolTip::showText(m_form->editText->mapToGlobal(QPoint(0, 0)), m_error(), m_form->editText);
    // An empty text hides the tool tip. The lambda holds nothing of the dialog, so it may run
    // after the dialog has gone.
    QTimer::singleShot(TOOLTIP_DURATION_MS, Qt::CoarseTimer, [] { QToolTip::showText(QPoint(), QString()); });
}

void RenameDialog::OnAccepted()
{
    SaveSettings();
    accept();
}

void RenameDialog::OnRejected()
{
    reject();
}

void RenameDialog::OnModeChanged(int index)
{
    m_form->frameText->setVisible(index == 0);
    m_form->frameNumber->setVisible(index == 1);
    m_rule->SetMode(static_cast<Sorvent::RenameSettingsMode>(index));
    UpdateNewName();
}

void RenameDialog::OnWhereChanged(int index)
{
    m_rule->SetWhere(static_cast<Sorvent::RenameSettings::Where>(index));
    UpdateNewName();
}

void RenameDialog::OnTextChanged(QString const& text)
{
    m_rule->SetText(text);
    UpdateNewName();
}

void RenameDialog::OnNumberChanged(QString const& text)
{
    m_rule->SetNumber(text);
    UpdateNewName();
}

void RenameDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Enter by pressing a default push button, and these are tool buttons, so the
    // helper is handed an action that presses Ok. That press ends in OnAccepted, as a mouse click
    // does.
    QDialog::keyPressEvent(event);
    HandleDialogKeys(*event,
                     [this] {
                         if (m_form->okButton->isEnabled())
                             m_form->okButton->animateClick(100);
                     },
                     {});
}

void RenameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Waits for the event loop, because a tool tip raised during construction takes its place from
    // a dialog not yet on screen. Bound to this, the call is dropped if the dialog dies first.
    QTimer::singleShot(0, this, [this] { UpdateNewName(); });
}

// A message is shown again by calling m_error, not ShowError, so its deadline is not extended.
void RenameDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    RetranslateForm();
    // The change closes the tool tip; a message still due on screen comes back in the new language.
    if (m_error && !m_errorShown.hasExpired())
        QToolTip::showText(m_form->editText->mapToGlobal(QPoint(0, 0)), m_error(), m_form->editText);
}

} // namespace Kelvor::Brisken

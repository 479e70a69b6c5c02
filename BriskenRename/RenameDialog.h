#pragma once

#include "SorventUtil/RenameSettings.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialog>

#include <functional>
#include <memory>

namespace Kelvor::Brisken {

// The modal dialog in which the user chooses the naming rule of a batch rename, with a live preview
// of the first photo's new name. The choices are stored in the application settings on Ok only.
class RenameDialog : public QDialog {
    Q_OBJECT
public:
    // currentName: the file name (with extension) of the first photo; date: its date.
    RenameDialog(QWidget* parent, QString const& currentName, QDateTime date);
    ~RenameDialog() override;

    // The rule as the controls last set it; it dies with the dialog.
    Sorvent::RenameSettings const& GetRenameSettings() const;

    virtual void LoadSettings();
    virtual void SaveSettings() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnAccepted();
    void OnRejected();
    void OnModeChanged(int index);
    void OnWhereChanged(int index);
    void OnTextChanged(QString const& text);
    void OnNumberChanged(QString const& text);

private:
    struct Form;

    void SetupForm();
    void RetranslateForm();
    void UpdateNewName();
    // Shows the message and keeps how to word it, for a language change while it is on screen.
    void ShowError(std::function<QString()> message);

    std::unique_ptr<Form> m_form;
    std::unique_ptr<Sorvent::RenameSettings> m_rule;
    QDateTime m_date;
    std::function<QString()> m_error;
    QDeadlineTimer m_errorShown;
};

} // namespace Kelvor::Brisken

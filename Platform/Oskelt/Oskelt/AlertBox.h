#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace Kelvor::Util {

// A modal message box that returns the pressed standard button.
class AlertBox {
public:
    enum Level { Information = 0, Question = 1, Warning = 2, Critical = 3 };

    using AnswerProvider = std::function<QMessageBox::StandardButton(AlertBox const&)>;

    AlertBox(Level level, QString const& title, QString const& text, QMessageBox::StandardButtons buttons,
             QWidget* parent, Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~AlertBox();
    AlertBox(AlertBox const&) = delete;
    AlertBox& operator=(AlertBox const&) = delete;

    // Shows the box modally on the GUI thread; with an answer provider set, asks it instead.
    QMessageBox::StandardButton Exec();

    Level GetLevel() const { return m_level; }
    QString GetTitle() const;
    QString GetText() const;
    QMessageBox::StandardButtons GetButtons() const;
    QWidget* GetParent() const;
    QMessageBox& GetMessageBox() { return m_box; }
    void SetDefaultButton(QMessageBox::StandardButton button);
    QMessageBox::StandardButton GetDefaultButton() const;

    // Answers every box without showing it (tests and unattended runs); an empty provider shows boxes again.
    static void SetAnswerProvider(AnswerProvider provider);

private:
    Level m_level;
    QMessageBox m_box;
};

} // namespace Kelvor::Util

#pragma once
// The modal dialog in which INPUT's entries are typed.

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace tavena {

class DataEntryDialog : public QDialog {
    Q_OBJECT
public:
    // endProgram saves what must be saved and ends the process; it does not return.
    DataEntryDialog(int languagebase, std::function<void()> endProgram, QWidget* parent = nullptr);

    QLineEdit* inputedit;
    QPushButton* okbtn;
    QPushButton* exitprogrambtn;

private:
    std::function<void()> m_endProgram;
};

} // namespace tavena

#pragma once
// The about box: the program's icon, title and version.

#include <QDialog>
#include <QIcon>

class QFrame;
class QLabel;
class QPushButton;

namespace tavena {

// The program's icon: a Braille cell that speaks.
QIcon programIcon();

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(int languagebase, QWidget* parent = nullptr);

    QFrame* panel;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QPushButton* OKButton;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tavena

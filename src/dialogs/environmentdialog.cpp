#include "dialogs/environmentdialog.h"

#include "dialogs/captions.h"
#include "dialogs/qtext.h"
#include "locale/stringids.h"
#include "settings/settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tavena {

EnvironmentDialog::EnvironmentDialog(const Profile& profile, int& languagebase, QWidget* parent)
    : QDialog(parent)
    , languagergroup(new QGroupBox(this))
    , brailledisplaychk(new QCheckBox(this))
    , transcriptcheckbox(new QCheckBox(this))
    , okbitbtn(new QPushButton(this))
    , cancelbitbtn(new QPushButton(this))
    , m_languagebase(languagebase)
    , m_items(new QButtonGroup(this))
{
    setObjectName("environmentdialog");
    languagergroup->setObjectName("languagergroup");
    brailledisplaychk->setObjectName("brailledisplaychk");
    transcriptcheckbox->setObjectName("transcriptcheckbox");
    okbitbtn->setObjectName("okbitbtn");
    cancelbitbtn->setObjectName("cancelbitbtn");
    okbitbtn->setDefault(true);

    auto* items = new QVBoxLayout(languagergroup);
    for (const LanguageEntry& language : TResourceLocalizer::GetLanguages()) {
        auto* item = new QRadioButton(toQString(language.name), languagergroup);
        item->setObjectName("languageitem" + QString::number(language.base));
        m_items->addButton(item, static_cast<int>(languageitems.size()));
        items->addWidget(item);
        languageitems.push_back(item);
        m_bases.push_back(language.base);
    }
    items->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbitbtn);
    buttons->addWidget(cancelbitbtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(languagergroup, 1);
    layout->addWidget(brailledisplaychk);
    layout->addWidget(transcriptcheckbox);
    layout->addLayout(buttons);
    resize(481, 315);

    QWidget* previous = languageitems.empty() ? nullptr : languageitems.back();
    for (QWidget* next : {static_cast<QWidget*>(brailledisplaychk), static_cast<QWidget*>(transcriptcheckbox),
                          static_cast<QWidget*>(okbitbtn), static_cast<QWidget*>(cancelbitbtn)}) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    connect(okbitbtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbitbtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            languagergroupClick();
    });

    FormCreate(profile);
}

void EnvironmentDialog::FormCreate(const Profile& profile)
{
    setItemIndex(0);
    m_languagebase = loadlanguage(profile);
    setCaptions();
}

int EnvironmentDialog::itemIndex() const
{
    return m_items->checkedId();
}

void EnvironmentDialog::setItemIndex(int index)
{
    index = std::clamp(index, -1, static_cast<int>(languageitems.size()) - 1);
    if (index == itemIndex())
        return;
    if (index >= 0) {
        languageitems[static_cast<size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go.
    m_items->setExclusive(false);
    m_items->checkedButton()->setChecked(false);
    m_items->setExclusive(true);
}

void EnvironmentDialog::focusLanguages()
{
    if (QAbstractButton* checked = m_items->checkedButton())
        checked->setFocus();
    else if (!languageitems.empty())
        languageitems.front()->setFocus();
}

void EnvironmentDialog::languagergroupClick()
{
    m_languagebase = m_bases[static_cast<size_t>(itemIndex())];
    setCaptions();
}

void EnvironmentDialog::setCaptions()
{
    setWindowTitle(uiText(m_languagebase, sid::EnvironmentCaption));
    languagergroup->setTitle(uiText(m_languagebase, sid::LanguageGroup));
    nameForScreenReader(languagergroup, languagergroup->title());
    brailledisplaychk->setText(uiText(m_languagebase, sid::BrailleDisplay));
    nameForScreenReader(brailledisplaychk, brailledisplaychk->text());
    okbitbtn->setText(uiText(m_languagebase, sid::Ok));
    nameForScreenReader(okbitbtn, okbitbtn->text());
    cancelbitbtn->setText(uiText(m_languagebase, sid::Cancel));
    nameForScreenReader(cancelbitbtn, cancelbitbtn->text());
    transcriptcheckbox->setText(uiText(m_languagebase, sid::KeepTranscript));
    nameForScreenReader(transcriptcheckbox, transcriptcheckbox->text());
}

} // namespace tavena

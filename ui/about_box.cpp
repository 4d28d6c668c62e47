#include "about_box.h"

#include "help_topics.h"
#include "tool_images.h"
#include "ui/fonts.h"
#include "ui/version.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int ClientWidth = 342, ClientHeight = 274;

}  // namespace

TfrmAbout::TfrmAbout(QWidget* mainWindow) : QDialog(mainWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));

    // Panel1: a lowered outer bevel around a raised inner one.
    auto* outer = new QFrame(this);
    outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    outer->setGeometry(8, 8, 325, 229);
    auto* Panel1 = new QFrame(outer);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(1, 1, 323, 227);

    // Child positions are given against the outer box, so the inner frame's
    // one-pixel inset is taken off here.
    auto place = [](QWidget* w, int x, int y) { w->move(x - 1, y - 1); };

    auto* imgProgramIcon = new QLabel(Panel1);
    // The icon is painted at the screen's own density and shown 32 pixels wide.
    const qreal ratio = devicePixelRatioF();
    QPixmap icon = QPixmap::fromImage(paintProgramIcon(qRound(32 * ratio)));
    icon.setDevicePixelRatio(ratio);
    imgProgramIcon->setPixmap(icon);
    imgProgramIcon->setGeometry(21, 25, 32, 32);
    imgProgramIcon->setAccessibleName(tr("Program icon"));

    lblProduct = new QLabel(tr("Logical game"), Panel1);
    place(lblProduct, 84, 16);

    lblProductName = new QLabel(tr("Velmo Reversi"), Panel1);
    lblProductName->setFont(pixelFont(QStringLiteral("Comic Sans MS"), 32, true));
    lblProductName->setGeometry(83, 31, 213, 45);

    lblVersion = new QLabel(tr("Version"), Panel1);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setGeometry(83, 79, 209, 16);

    lblThanks = new QLabel(tr("Thank you for using the Velmo Reversi"), Panel1);
    place(lblThanks, 24, 204);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setGeometry(173, 244, 75, 25);
    btnOK->setDefault(true);
    btnHelp = new QPushButton(tr("&Help"), this);
    btnHelp->setGeometry(258, 244, 75, 25);
    btnHelp->setAutoDefault(false);

    // Enter presses the default button; Esc rejects the dialog, which closes it
    // like OK does.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::close);
    connect(btnHelp, &QPushButton::clicked, this, [this] { emit helpRequested(AboutHelpTopic); });

    FormCreate(mainWindow);
}

void TfrmAbout::FormCreate(QWidget* mainWindow)
{
    // 1. Centre over the main window, halves rounded toward zero, no clamping
    //    to the screen.
    if (mainWindow)
        move(mainWindow->x() + (mainWindow->width() - width()) / 2,
             mainWindow->y() + (mainWindow->height() - height()) / 2);
    // 2. The product name and the version.
    lblProductName->setText(QStringLiteral(ReversiProductName));
    lblVersion->setText(tr("Version %1").arg(QStringLiteral(ReversiProductVersion)));
}

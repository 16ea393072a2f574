#pragma once

#include <QIcon>

// The program's own pictures, drawn at every device pixel ratio: the toolbar commands and the
// kinds of the main tree's and the project trees' items.
QIcon ZyrCommandIcon(int nCommandId);

// The pictures that a module's tool button shows for a command of the module's own, which the program's commands'
// pictures do not know; a toolbar's declaration names one by its number.
enum EZyrPicture : int
{
    kPictureNone = 0,
    kPicturePdf,
    kPicturePicturesIn,
    kPicturePicturesOut,
    kPictureRecount,
    kPictureProperties,
    kPictureState,
    kPictureDocument,
    kPictureSolution,
    kPictureRecords,
    kPictureAllRows,
    kPictureSomeRows,
    kPictureResend,
    kPictureActivate,
    kPictureSend,
    kPictureMoveToPlan,
    kPictureOtherDocument
};
QIcon ZyrPictureIcon(int nPicture);
QIcon ZyrTreeKindIcon(int nKind);
// The kinds of the items of a project network's tree.
QIcon ZyrProjectTreeKindIcon(int nKind);

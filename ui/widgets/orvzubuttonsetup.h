#ifndef ORVZUBUTTONSETUP_H
#define ORVZUBUTTONSETUP_H

class OrvButtonBox;
class OrvZuMovieCardButtons;
class QModelIndex;

// The button rows of a programme's and of a movie's card, built from the
// roles of the card's index. The boxes get the shared standard buttons
// appended (they are not emptied first).

// View, view from the start, view with offset, or the subscription offer.
void setupMainEPGButtons(OrvButtonBox *box, const QModelIndex &index);
// TV programme, reminder, recording, erasing, series, about, feedback.
void setupDetailEPGButtons(OrvButtonBox *box, const QModelIndex &index);
// The detail button that stands for the changed role; -1 for other roles.
int currentDetailEPGButton(const QModelIndex &index, int role);

void setupMainVODButtons(OrvButtonBox *box, OrvZuMovieCardButtons *model);
void setupDetailVODButtons(OrvButtonBox *box, const QModelIndex &index, OrvZuMovieCardButtons *model);
// The bookmark button for role 90; -1 for every other role.
int currentDetailVODButton(const QModelIndex &index, int role);

#endif // ORVZUBUTTONSETUP_H

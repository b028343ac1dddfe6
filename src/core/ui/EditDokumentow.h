#pragma once

class QWidget;

namespace platforma {
class TEditTekstu;
}

namespace kredana {

// The edits of a person's documents, as every window that takes them types
// them: the identity card number (digits, blanks and letters, small letters
// made capitals as they are typed), the PESEL (digits) and the NIP (digits
// and hyphens).
platforma::TEditTekstu* UtworzEditNrDowodu(QWidget* rodzic);
platforma::TEditTekstu* UtworzEditPESEL(QWidget* rodzic);
platforma::TEditTekstu* UtworzEditNIP(QWidget* rodzic);

} // namespace kredana

/*
 * Turns an errno value into a short German clause for a message, with the umlauts as Windows-1252
 * bytes. The two functions work as layers: the one for reading answers first where its wording
 * differs and hands any other value to the one for writing, whose default shows the number, so an
 * unlisted error can still be told apart.
 */
#include "base/system_error_reason.h"

#include <cerrno>

std::string SystemErrorReason(int error) {
    switch (error) {
        case ENOENT: return "der Ordner ist nicht vorhanden";
        case EACCES:
        case EPERM: return "keine Schreibberechtigung";
        case EROFS: return "der Datentr\xE4ger ist schreibgesch\xFCtzt";
        case ENOSPC:
        case EDQUOT: return "der Datentr\xE4ger ist voll";
        case EFBIG: return "die Datei w\xE4re zu gro\xDF";
        case EXDEV: return "Quelle und Ziel liegen auf verschiedenen Datentr\xE4gern";
        case EBUSY:
        case ETXTBSY: return "die Datei ist in Gebrauch";
        case EISDIR: return "ein Ordner tr\xE4gt diesen Namen";
        case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
        case ENAMETOOLONG: return "der Name ist zu lang";
        case ELOOP: return "zu viele symbolische Verkn\xFCpfungen im Pfad";
        case EMFILE:
        case ENFILE: return "zu viele offene Dateien";
        case ENOMEM: return "nicht genug Arbeitsspeicher";
        case EIO: return "Ein-/Ausgabefehler des Datentr\xE4gers";
        // The literal is split because a hex escape takes in every hex digit after it: unsplit,
        // \xF6 would swallow both letters f of the next part.
        case EBADF: return "die Ausgabe ist nicht zum Schreiben ge\xF6" "ffnet";
        case EPIPE: return "niemand liest die Ausgabe mehr";
        default: return "Systemfehler " + std::to_string(error);
    }
}

std::string ReadErrorReason(int error) {
    switch (error) {
        case ENOENT: return "die Datei ist nicht mehr vorhanden";
        case EACCES:
        case EPERM: return "keine Leseberechtigung";
        case EISDIR: return "es ist ein Ordner";
        case EBADF: return "die Eingabe ist nicht zum Lesen ge\xF6" "ffnet";
        // A hung-up terminal as well as a failing disk.
        case EIO: return "Ein-/Ausgabefehler";
        default: return SystemErrorReason(error);
    }
}

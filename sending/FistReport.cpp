/*
 * Gives each remark kind its fixed English wording, and other values an empty string.
 */
#include "sending/FistReport.h"

const char* SFistRemark::EnglishText(EFistRemark kind) {
    switch (kind) {
    case EFistRemark::LettersRunTogether:
        return "letters run together";
    case EFistRemark::WordGapsTooShort:
        return "word gaps too short";
    }
    return "";
}

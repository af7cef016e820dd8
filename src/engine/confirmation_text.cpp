/*
 * Words the Russian question around the caller's count, inserted as given: the approximate work
 * still ahead when atTarget is set, otherwise a minimum, with one shared closing line.
 */
#include "engine/confirmation_text.h"

namespace kvadrilon::engine {

std::string ConfirmationText(bool atTarget, const std::string& variants) {
    const std::string question = "\r\n                                        Хотите продолжать?";
    if (atTarget)
        return "Программа нашла цепочку ходов на данную глубину и дальше\r\nей необходимо просчитать приблизительно " +
               variants + " варианта." + question;
    return "Программе необходимо просчитать более " + variants + " вариантов." + question;
}

}  // namespace kvadrilon::engine

// The self-test's texts. The twenty items are our own Dutch rendering of the items of the
// public-domain depression scale the test uses, in the scale's order and on its topics. Each
// completes "Tijdens de afgelopen week:", begins with its verb and ends with a full stop.
// Items 4, 8, 12 and 16 are worded positively and count in reverse.
#include "exercises/selftest/SelfTestItems.h"

namespace mivara {

namespace {

struct Item {
  const char* text;
  bool reversed;
};

constexpr std::array<Item, SelfTestItems::kCount> kItems = {{
    /*  1 */ {"Had ik last van dingen die me normaal niet dwarszitten.", false},
    /*  2 */ {"Had ik geen zin in eten; mijn eetlust was slecht.", false},
    /*  3 */
    {"Kreeg ik mijn sombere gevoel niet weg, ook niet met hulp van familie of vrienden.", false},
    /*  4 */ {"Had ik het gevoel dat ik net zoveel waard was als ieder ander.", true},
    /*  5 */ {"Lukte het me slecht om mijn gedachten bij mijn bezigheden te houden.", false},
    /*  6 */ {"Voelde ik me neerslachtig.", false},
    /*  7 */ {"Had ik het gevoel dat alles wat ik deed me moeite kostte.", false},
    /*  8 */ {"Keek ik met hoop naar de toekomst.", true},
    /*  9 */ {"Dacht ik dat mijn leven een mislukking was.", false},
    /* 10 */ {"Voelde ik me angstig.", false},
    /* 11 */ {"Sliep ik onrustig.", false},
    /* 12 */ {"Was ik gelukkig.", true},
    /* 13 */ {"Praatte ik minder dan anders.", false},
    /* 14 */ {"Voelde ik me eenzaam.", false},
    /* 15 */ {"Waren mensen onvriendelijk tegen me.", false},
    /* 16 */ {"Genoot ik van het leven.", true},
    /* 17 */ {"Had ik huilbuien.", false},
    /* 18 */ {"Voelde ik me verdrietig.", false},
    /* 19 */ {"Had ik het gevoel dat mensen me niet mochten.", false},
    /* 20 */ {"Kon ik niet op gang komen.", false},
}};

constexpr std::array<SelfTestAnswer, SelfTestItems::kAnswers> kAnswerTexts = {{
    {"Zelden of nooit", "(minder dan 1 dag)"},
    {"Soms of weinig", "(1-2 dagen)"},
    {"Regelmatig", "(3-4 dagen)"},
    {"Meestal of altijd", "(5-7 dagen)"},
}};

constexpr const char* kTip =
    "Tip: Je kunt een --printscreen van deze uitslag maken. Die kun je, als je dat wilt, "
    "meenemen naar je behandelaar. Een --printscreen maak je door de thuisknop en de "
    "aan/uit-knop tegelijk in te drukken.";

// Numbers outside the range read as the nearest one, so no caller can index past an end.
std::size_t index(int number, std::size_t count) {
  if (number < 1) return 0;
  if (static_cast<std::size_t>(number) > count) return count - 1;
  return static_cast<std::size_t>(number) - 1;
}

}  // namespace

const char* SelfTestItems::item(int number) {
  return kItems[index(number, kCount)].text;
}

bool SelfTestItems::isReversed(int number) {
  return kItems[index(number, kCount)].reversed;
}

const SelfTestAnswer& SelfTestItems::answer(int number) {
  return kAnswerTexts[index(number, kAnswers)];
}

const char* SelfTestItems::tip() {
  return kTip;
}

}  // namespace mivara

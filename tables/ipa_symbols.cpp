/*
 * Holds the IPA panel data: IPACaps maps each key to the symbols it offers, and kInfo gives a
 * symbol a Japanese name and note. Key lookups scan IPACaps linearly, while info lookups
 * binary-search kInfo. The compile-time check sorted() keeps kInfo in the order that search needs.
 * symbolsMatch() ties the described symbols to the string IpaInfoSymbols returns, so a new row
 * must be added to both in the same place.
 */
#include "tables/ipa_symbols.h"

#include <algorithm>

namespace kirogi {

// The entries follow the three panel rows. Q, semicolon, X, comma and period have empty lists:
// IsIPACaps is true for them but IsKeyAvailable is false.
const std::array<IpaKey, kIpaKeyCount> IPACaps = {{
    {u'Q', u""},
    {u'W', u"w"},
    {u'E', u"\u025B\u0259\u025A\u0065"},
    {u'R', u"\u0072\u025A\u02DE"},
    {u'T', u"\u02A6\u02A7\u03B8\u1D57\u0074"},
    {u'Y', u"y"},
    {u'U', u"\u026F\u0289\u1D1C\u028A\u1D5A\u0075"},
    {u'I', u"\u026A\u0131\u0268\u0069"},
    {u'O', u"\u0254\u0259\u006F"},
    {u'P', u"\u0070\u1D56"},
    {u'@', u"\u0302\u030C\u0301\u0300"},
    {u'[', u"\u0300\u02CC\u005B"},
    {u'A', u"\u0259\u028C\u00E6\u0251\u0252\u0061"},
    {u'S', u"\u0283\u0073"},
    {u'D', u"\u02A4\u02A3\u00F0\u0064"},
    {u'F', u"f"},
    {u'G', u"\u0261\u0263\u0264\u0067"},
    {u'H', u"\u0068\u02B0\u0266"},
    {u'J', u"j"},
    {u'K', u"\u006B\u1D4F"},
    {u'L', u"l"},
    {u';', u""},
    {u':', u"\u02D0"},
    {u']', u"\u0301\u02C8\u005D"},
    {u'Z', u"\u0292\u007A"},
    {u'X', u""},
    {u'C', u"c"},
    {u'V', u"v"},
    {u'B', u"b"},
    {u'N', u"\u014B\u0272\u006E"},
    {u'M', u"\u026F\u006D"},
    {u',', u""},
    {u'.', u""},
    {u'/', u"\u0294\u02C0"},
}};

namespace {

// Pairs a symbol with its text so that kInfo can be searched by symbol.
struct IpaInfoRow {
    char16_t symbol;
    IpaInfo info;
};

// Sorted by code point. The notes stay short enough for one line of the
// panel at its smallest.
constexpr IpaInfoRow kInfo[] = {
    {u'\u0061', {u"小文字のA", u"日本語の「ア」と同じ"}},
    {u'\u0062', {u"小文字のB", u"韓国語のㅂが有声音化した時の発音表記に用いる"}},
    {u'\u0063', {u"小文字のC", u"舌の中ほどを上あごに付けた「キ」と「チ」の間の音"}},
    {u'\u0064', {u"小文字のD", u"韓国語のㄷが有声音化した時の発音表記に用いる"}},
    {u'\u0065', {u"小文字のE", u"日本語の「エ」に近い。韓国語のㅔに用いる"}},
    {u'\u0066', {u"小文字のF", u"下唇に上の歯を軽く当てて息を出す"}},
    {u'\u0067', {u"小文字のG", u"日本語の「ガ」行の子音"}},
    {u'\u0068', {u"小文字のH", u"日本語の「ハ」行の子音。韓国語のㅎに用いる"}},
    {u'\u0069', {u"小文字のI", u"日本語の「イ」と同じ。韓国語のㅣに用いる"}},
    {u'\u006A', {u"小文字のJ", u"韓国語の半母音として用いられる。ヤ、イェ、ヨなど。"}},
    {u'\u006B', {u"小文字のK", u"韓国語のㄱ、ㅋの初声の発音表記に用いる"}},
    {u'\u006C', {u"小文字のL", u"韓国語のㄹパッチムの終声表記に用いられる。"}},
    {u'\u006D', {u"小文字のM", u"日本語の「マ」行の子音。韓国語のㅁに用いる"}},
    {u'\u006E', {u"小文字のN", u"日本語の「ナ」行の子音。韓国語のㄴに用いる"}},
    {u'\u006F', {u"小文字のO", u"唇を丸めて突き出す「オ」。韓国語のㅗに用いる"}},
    {u'\u0070', {u"小文字のP", u"韓国語のㅂ、ㅍの初声の発音表記に用いる"}},
    {u'\u0072', {u"小文字のR", u"流音化時以外のㄹ初声の発音表記に用いられる。"}},
    {u'\u0073', {u"小文字のS", u"日本語の「サ」行の子音。韓国語のㅅ、ㅆに用いる"}},
    {u'\u0074', {u"小文字のT", u"韓国語のㄷ、ㅌの初声の発音表記に用いる"}},
    {u'\u0075', {u"小文字のU", u"唇を丸めて突き出す「ウ」。韓国語のㅜに用いる"}},
    {u'\u0076', {u"小文字のV", u"下唇に上の歯を軽く当てて声を出す"}},
    {u'\u0077', {u"小文字のW", u"韓国語の半母音として用いられる。ワ、ウォなど。"}},
    {u'\u0079', {u"小文字のY", u"「イ」の口で唇を丸めた「ユ」に近い母音"}},
    {u'\u007A', {u"小文字のZ", u"日本語の「ザ」行の子音"}},
    {u'\u00E6', {u"AE合字", u"「ア」と「エ」の中間の音。英語のcatなど"}},
    {u'\u00F0', {u"エズ", u"舌先を歯で軽くはさんで声を出す。英語のthis"}},
    {u'\u0131', {u"点のないI", u"口を横に引いた「ウ」と「イ」の間の母音"}},
    {u'\u014B', {u"エング", u"頭子音は日本語の「ガ」行を息を抜く感じ/末子音は「ング」"}},
    {u'\u0251', {u"筆記体のA", u"口を大きく開けた奥の「ア」"}},
    {u'\u0252', {u"逆さの筆記体のA", u"唇を丸めた奥の「ア」。「オ」に近く聞こえる"}},
    {u'\u0254', {u"開いたO", u"口を大きく開けた「オ」。韓国語のㅓに用いる"}},
    {u'\u0259', {u"シュワー", u"口の力を抜いたあいまいな「ア」"}},
    {u'\u025A', {u"R音性のシュワー", u"舌先を巻いたあいまいな「アー」。英語のer"}},
    {u'\u025B', {u"開いたE", u"「エ」より口を大きく開ける。韓国語のㅐに用いる"}},
    {u'\u0261', {u"IPAのG", u"「ガ」行の子音。ㄱが有声音化した時に用いる"}},
    {u'\u0263', {u"ガンマ", u"「ガ」行の子音を閉じずに摩擦させる音"}},
    {u'\u0264', {u"ラムズホーン", u"口を横に引いた「オ」"}},
    {u'\u0266', {u"フック付きのH", u"声を出しながらの「ハ」。母音間のㅎに聞かれる"}},
    {u'\u0268', {u"棒付きのI", u"「イ」と「ウ」の中間の母音。ㅡに用いる場合も"}},
    {u'\u026A', {u"小型大文字のI", u"力を抜いた短い「イ」。英語のsitなど"}},
    {u'\u026F', {u"逆さのM", u"母音で、口を横に引いて「ウ」　（棒付きのUと同じ）"}},
    {u'\u0272', {u"左かぎ付きのN", u"日本語の「ニ」の子音に近い"}},
    {u'\u0283', {u"エッシュ", u"「シ」の子音に近い。ㅅがイ段の前に来る時に用いる"}},
    {u'\u0289', {u"棒付きのU", u"舌を中ほどにして唇を丸めた「ウ」"}},
    {u'\u028A', {u"ユプシロン", u"力を抜いた短い「ウ」。英語のbookなど"}},
    {u'\u028C', {u"逆さのV", u"口をあまり開けずに短く強い「ア」。英語のcup"}},
    {u'\u0292', {u"エッジ", u"「ジ」の子音を摩擦させる音。英語のvision"}},
    {u'\u0294', {u"声門閉鎖", u"喉をちょっと締めてからはっきり母音を出す"}},
    {u'\u02A3', {u"DZ合字", u"日本語の「ズ」の子音"}},
    {u'\u02A4', {u"DEZH合字", u"「ジ」の子音に近い。ㅈが有声音化した時に用いる"}},
    {u'\u02A6', {u"TS合字", u"日本語の「ツ」の子音"}},
    {u'\u02A7', {u"TESH合字", u"「チ」の子音に近い。韓国語のㅈ、ㅊに用いる"}},
    {u'\u02B0', {u"上つきのH", u"韓国語の激音を表すのに用いられる。/ 帯気音"}},
    {u'\u02C0', {u"上つきの声門閉鎖", u"韓国語の濃音表記に用いられる"}},
    {u'\u02C8', {u"第一強勢", u"次の音節に強い強勢があることを表す"}},
    {u'\u02CC', {u"第二強勢", u"次の音節に弱い強勢があることを表す"}},
    {u'\u02D0', {u"長音符", u"韓国語でも長音と短音を分けるのに用いる場合もある"}},
    {u'\u02DE', {u"R音性フック", u"前の母音を舌先を巻いて発音することを表す"}},
    {u'\u0300', {u"重アクセント", u""}},
    {u'\u0301', {u"鋭アクセント", u""}},
    {u'\u0302', {u"曲アクセント", u""}},
    {u'\u030C', {u"ハーチェク", u""}},
    {u'\u03B8', {u"シータ", u"舌先を歯で軽くはさんで息を出す。英語のthin"}},
    {u'\u1D1C', {u"小型大文字のU", u"唇を少し丸めた力を抜いた短い「ウ」"}},
    {u'\u1D4F', {u"上つきのK", u"韓国語の[k]音の終声に用いられる"}},
    {u'\u1D56', {u"上つきのP", u"韓国語の[p]音の終声に用いられる"}},
    {u'\u1D57', {u"上つきのT", u"韓国語の[t]音の終声に用いられる"}},
};

// The check is strictly increasing, so it also rejects a symbol listed twice, which lower_bound
// would hide by returning only the first.
constexpr bool sorted() {
    for (std::size_t i = 1; i < std::size(kInfo); ++i)
        if (kInfo[i - 1].symbol >= kInfo[i].symbol) return false;
    return true;
}
// A row added out of order stops the build, so GetIPAInfoKorean cannot silently miss it.
static_assert(sorted(), "the symbol rows are looked up by binary search");

constexpr std::u16string_view infoSymbols() {
    return u"abcdefghijklmnoprstuvwyz\u00E6\u00F0\u0131\u014B\u0251\u0252\u0254\u0259\u025A"
           u"\u025B\u0261\u0263\u0264\u0266\u0268\u026A\u026F\u0272\u0283\u0289\u028A\u028C"
           u"\u0292\u0294\u02A3\u02A4\u02A6\u02A7\u02B0\u02C0\u02C8\u02CC\u02D0\u02DE\u0300"
           u"\u0301\u0302\u030C\u03B8\u1D1C\u1D4F\u1D56\u1D57";
}

constexpr bool symbolsMatch() {
    constexpr std::u16string_view s = infoSymbols();
    // A length difference fails first, then the first position that differs, for example a row
    // added to kInfo but not to the string.
    if (s.size() != std::size(kInfo)) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] != kInfo[i].symbol) return false;
    return true;
}
// IpaInfoSymbols stays exactly equal to kInfo's symbol column.
static_assert(symbolsMatch());

// This is an exact match over 34 entries, so 'a' finds nothing although 'A' does.
const IpaKey* findKey(char16_t c) {
    for (const IpaKey& k : IPACaps)
        if (k.key == c) return &k;
    return nullptr;
}

} // namespace

std::u16string_view GetIPAString(std::u16string_view s) {
    // Keys are single characters, so an empty or longer s gives an empty view, as does a key whose
    // list is empty.
    if (s.size() != 1) return {};
    const IpaKey* k = findKey(s[0]);
    return k ? k->symbols : std::u16string_view{};
}

bool IsKeyAvailable(std::u16string_view s) {
    // False for unknown keys and for keys such as Q whose list is empty.
    return !GetIPAString(s).empty();
}

bool IsIPACaps(char16_t c) {
    return findKey(c) != nullptr;
}

IpaInfo GetIPAInfoKorean(std::u16string_view s) {
    if (s.size() != 1) return {};
    const auto* end = std::end(kInfo);
    // lower_bound finds the first row whose symbol is not less than s[0], and the equality check
    // separates a hit from the next larger symbol. For example, 'q' (U+0071) lands on the row for
    // 'r' and gives empty info.
    const auto* it = std::lower_bound(std::begin(kInfo), end, s[0],
                                      [](const IpaInfoRow& r, char16_t c) { return r.symbol < c; });
    return it != end && it->symbol == s[0] ? it->info : IpaInfo{};
}

std::u16string_view IpaInfoSymbols() {
    // The view refers to a string literal, which lasts for the whole program.
    return infoSymbols();
}

} // namespace kirogi

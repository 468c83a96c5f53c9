/*
 * Builds the titles and scene texts of the levels for one particular cast. The scenes are constant
 * templates with marks in braces; setupStory walks the levels, picks the template for each core,
 * and told swaps the marks for words that fit the genders in the cast. The result is a snapshot:
 * when the cast changes, the tables must be built again. Titles and the poem are taken over as
 * they are, without any replacement.
 */
#include "foundation/story_tables.h"

namespace talven {
namespace {

// A word in braces stands for one of two, by the gender of the protagonist or of the partner.
struct Word {
  std::string_view mark;
  // A pointer to a member, so that one constant table serves any cast. The value found there
  // indexes `forms` without a check, so it has to be 0 or 1.
  int Cast::*gender;
  std::array<std::string_view, 2> forms;
};

// The braces belong to the mark, which keeps {he} from matching inside {heC} or {her}. A C at the
// end gives the capitalised form. A mark that is missing from this table stays in the text as
// written.
constexpr Word words[] = {
    {"{he}", &Cast::GENDER, {"he", "she"}},
    {"{heC}", &Cast::GENDER, {"He", "She"}},
    {"{his}", &Cast::GENDER, {"his", "her"}},
    {"{hisC}", &Cast::GENDER, {"His", "Her"}},
    {"{him}", &Cast::GENDER, {"him", "her"}},
    {"{himself}", &Cast::GENDER, {"himself", "herself"}},
    {"{man}", &Cast::GENDER, {"man", "woman"}},
    {"{name}", &Cast::GENDER, {"Tobrin", "Maribet"}},
    {"{she}", &Cast::GENDER2, {"he", "she"}},
    {"{sheC}", &Cast::GENDER2, {"He", "She"}},
    {"{her}", &Cast::GENDER2, {"him", "her"}},
    {"{name2}", &Cast::GENDER2, {"Cadmo", "Sorelle"}},
};

struct Scene {
  std::string_view title;
  std::string_view text;
};

constexpr Scene tutorial{"a long way down", "The {man} wakes on the rim of something round."};

// Entry 0 belongs to level 1, because level 0 is the tutorial. setupStory reads NUMLEVELS - 1
// entries from this table and from the partner, duets and invert tables, so all four must be at
// least that long.
constexpr Scene classicScenes[] = {
    {"the first door", "There is a soft place in the ground. The {man} goes through it."},
    {"it will not keep still", "The way in wanders off, and the {man} trots after it."},
    {"wings in the rafters", "Small worries circle overhead. The {man} keeps {his} head low."},
    {"a crowded house", "The {man} had thought that {he} lived here alone."},
    {"two minds", "What hides by day comes up by night. {heC} learns to count between."},
    {"on the doorstep", "They wait just where the {man} must stand, as they always have."},
    {"sudden things", "Whatever the {man} reaches for, something else jumps first."},
    {"old habits", "The {man} has been this way before. {hisC} footprints say so."},
    {"taller than before", "What the {man} left behind has grown, and leans over {him}."},
    {"all of it at once", "Near the middle somebody is crying. The {man} knows the voice."},
};

// {he} and {his} follow the protagonist's gender even in a line that opens with {name2}. The
// partner's pronouns need {she}, {sheC} or {her}.
constexpr Scene partnerScenes[] = {
    {"someone else's weather", "Far off, in a world turned the other way, {name2} starts to dig."},
    {"standing still", "Nothing moves here until it is looked at. The {man} would hate that."},
    {"footsteps behind",
     "{name2} runs, and so does everything else. The {man} wonders what {he} heard."},
    {"a letter not sent", "The {man} writes it in {his} head, and crosses it out."},
    {"thin walls", "Through the ground the {man} hears knocking. {heC} knocks back."},
    {"the long way round", "{name2} has never trusted a short cut."},
    {"almost", "For one turn they are a rim apart. The {man} holds {his} breath."},
    {"what follows you", "It is only as fast as {name2}, and it never has to rest."},
    {"a light left on", "The {man} leaves {his} door open, and tells {himself} it is for the air."},
    {"closer", "One more wall. On its other side, {he} has stopped to listen."},
};

constexpr Scene duetsScenes[] = {
    {"two by two", "The {man} takes a step, and half a world away {name2} takes it too."},
    {"after you", "{heC} waits at {his} door until {she} has found the other."},
    {"keeping time", "The {man} hums. {sheC} knows the second line."},
    {"a table for two", "There is less room than the {man} is used to, and {he} does not mind."},
    {"give and take", "The doors drift apart and together. The {man} learns to be late."},
    {"your monsters and mine", "What chases {name2} now chases {him} as well."},
    {"the same old song", "The {man} tells {his} one good story, and {she} laughs again."},
    {"arm's length", "However fast {he} runs, the distance stays what it was."},
    {"small print", "{heC} finds a thorn in the garden, and says nothing."},
    {"round and round", "They are happy. The {man} checks this rather often."},
};

constexpr Scene invertScenes[] = {
    {"your side, my side", "The {man} wakes to find a line drawn through the world."},
    {"things you cannot see", "{name2} flinches at nothing, or at nothing that {he} can see."},
    {"separate doors", "The {man} has {his} own key now."},
    {"the last word", "{heC} is right, and it does not help."},
    {"cold shoulder", "The {man} calls across. If {she} hears, it does not show."},
    {"keeping score", "The {man} counts {his} wounds, and then counts them again."},
    {"night and day", "It is always noon for the {man} when it is midnight for {name2}."},
    {"what was said", "The words circle back to {him} with their points turned out."},
    {"running after", "{heC} holds out {his} arms. The faster {he} goes, the faster {she} goes."},
    {"the middle of it",
     "At the centre there is no centre, only two halves. The {man} lets go of "
     "{his} half, and {name2} of the other."},
};

// One scene shared by levels 1 to lastColorScene. It has no marks, so it reads the same for any
// cast.
constexpr Scene colorScene{"every colour", "Nobody is only dark or only light. They begin again."};
constexpr int lastColorScene = 9;

// Four parts of three stanzas. The second and third stanza of a part open with their own #, so
// plain joining puts exactly one at each seam.
constexpr std::array<std::array<std::string_view, 3>, 4> poem{{
    {"I dug to find the floor of me#and found another sky,",
     "#and under that a smaller one#went slowly wheeling by.",
     "#I thought, I'll stop at the next one down.#I thought so every time."},
    {"And you were digging too, it seems,#a world or so away,",
     "#with all your daylight in my dark#and all my night your day.",
     "#We wore the same wall thin#from either side."},
    {"Two can walk a circle#and never be apart,",
     "#or never be together;#it depends on where you start.",
     "#We called it dancing.#Mostly it was."},
    {"Then half the world was your fault#and half the world was mine,",
     "#and both of us stood guard all night#along a moving line.",
     "#Come up. It's only ever been#the one ring,#going round."},
}};

// With GENDER 0 and GENDER2 1, "{heC} waits at {his} door until {she} has found the other."
// becomes "He waits at his door until she has found the other."
std::string told(std::string_view scene, const Cast& cast) {
  std::string text(scene);
  for (const Word& word : words) {
    // The search goes on from the start of the inserted word, not after it. That ends only because
    // no form contains its own mark; a form that did would be replaced forever.
    for (auto at = text.find(word.mark); at != text.npos; at = text.find(word.mark, at)) {
      text.replace(at, word.mark.size(), word.forms[cast.*word.gender]);
    }
  }
  return text;
}

}  // namespace

StoryTables setupStory(const Cast& cast) {
  StoryTables story{.POEM = poem, .WORLDTITLE = {"alone", "afar", "together", "at odds"}};
  // The title is a view of a constant string and stays valid for the whole run, while the scene is
  // a new string that the tables own.
  const auto set = [&](CoreKind core, int level, const Scene& scene) {
    story.LVLTITLE[storyNumber(core)][level] = scene.title;
    story.LVLSCENE[storyNumber(core)][level] = told(scene.text, cast);
  };
  set(LVLCLASSIC, 0, tutorial);
  // Stops before NUMLEVELS, so the last slot of each core keeps its empty text, as do the levels
  // of the colour core after lastColorScene.
  for (int level = 1; level < NUMLEVELS; ++level) {
    set(LVLCLASSIC, level, classicScenes[level - 1]);
    set(LVLPARTNER, level, partnerScenes[level - 1]);
    set(LVLDUETS, level, duetsScenes[level - 1]);
    set(LVLINVERT, level, invertScenes[level - 1]);
    if (level <= lastColorScene) set(LVLCOLOR, level, colorScene);
  }
  return story;
}

}  // namespace talven

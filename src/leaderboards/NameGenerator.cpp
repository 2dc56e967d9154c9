/*
 * Makes names by joining two words from lists grouped by length, with a number at the end when
 * there is room and the draw allows it. GenerateName takes the first word from a random group,
 * then passes what is left of maxLength to GetRandomNounOfLength. All draws come from one
 * generator passed by reference, so their order is part of the result: adding, removing or moving
 * a draw changes the names that existing seeds give.
 */
#include "leaderboards/NameGenerator.h"

#include <fmt/format.h>

std::string NameGenerator::GenerateName(int maxLength, int seed) {
    // A fresh generator for each call makes the name depend on seed and maxLength alone, not on
    // earlier calls.
    SeededRandom rand(seed);
    const std::string first = GetRandomAdjective(rand);
    // The first word is drawn without regard to maxLength; only the second adapts to the space
    // left.
    const std::string second = GetRandomNounOfLength(maxLength - static_cast<int>(first.size()), rand);
    // Leaves room for the two digits: with maxLength 12, words of 5 and 4 letters make 9, which is
    // below 10, so the numbered name has 11. With 5 and 5 the sum is 10 and no number is tried.
    if (static_cast<int>(first.size() + second.size()) < maxLength - 2) {
        const int chance = rand.Next(101);
        // A draw of 30 equals the bound and adds no number; 31 and up do.
        if (static_cast<float>(chance) / 100.0f > 0.3f)
            return fmt::format("{0}{1}{2}", first, second, rand.Next(10, 99));
    }
    return first + second;
}

std::string NameGenerator::GetRandomAdjective(SeededRandom& rand) {
    // The group is picked by position, so its word length is left to chance. With even draws, a
    // word in a small group comes up more often than one in a large group.
    const auto& words = GetEntries(rand.Next(static_cast<int>(_adjectives.Count())), _adjectives);
    return words[static_cast<std::size_t>(rand.Next(static_cast<int>(words.size()) - 1))];
}

std::string NameGenerator::GetRandomNounOfLength(int length, SeededRandom& rand) {
    std::vector<int> candidates;
    for (const int key : _nouns.Keys()) {
        // Strictly less, so the joined words stay below maxLength: with 12 in all and a first word
        // of 5, length is 7 and the groups 3 to 6 qualify. A word of 7 would make exactly 12 and
        // is left out.
        if (key < length) candidates.push_back(key);
    }
    // With 3 as the shortest group, a length of 3 or less, negative ones included, finds nothing.
    // The name is then the first word alone, and no draw is used up.
    if (candidates.empty()) return {};
    // Here the group is looked up by its word length, taken from the candidates, and not by
    // position.
    const auto& words =
        _nouns.Entries(candidates[static_cast<std::size_t>(rand.Next(static_cast<int>(candidates.size())))]);
    return words[static_cast<std::size_t>(rand.Next(static_cast<int>(words.size())))];
}

// Takes a group's position, from 0 to Count() - 1, and not a word length. The result is a
// reference, so the dictionary has to outlive its use, as the static tables do.
const std::vector<std::string>& NameGenerator::GetEntries(int index, const GeneratorDictionary& dictionary) {
    return dictionary.EntriesAt(static_cast<std::size_t>(index));
}

// Both tables hold the same words, so either half of a name can be any kind of word here and the
// two halves may even match. They are filled during static initialisation, so static initialisers
// in other source files must not rely on GenerateName.
const GeneratorDictionary NameGenerator::_adjectives = NameGenerator::Words();
const GeneratorDictionary NameGenerator::_nouns = NameGenerator::Words();

// Each key has to equal the length of the words under it, because GetRandomNounOfLength checks the
// key and not the word: a six-letter word under 5 could bring a name up to maxLength. No group may
// be empty, since a word is picked from it by index. Adding or removing words can change the name
// a seed gives.
GeneratorDictionary NameGenerator::Words() {
    return {
        {8, {"Aardvark", "Anaconda", "Anteater", "Antelope", "Capuchin", "Capybara", "Cardinal", "Chipmunk",
             "Crayfish", "Dormouse", "Dotterel", "Elephant", "Flamingo", "Flatworm", "Hamerkop", "Hedgehog",
             "Kangaroo", "Kinkajou", "Lyrebird", "Mandrill", "Mongoose", "Mosquito", "Platypus", "Porpoise",
             "Reindeer", "Seahorse", "Squirrel", "Starling", "Swiftlet", "Shrieker", "Guardian", "Follower",
             "Stallion", "Cockatoo", "Scorpion", "Wanderer", "Gargoyle"}},
        {5, {"Addax", "Bison", "Camel", "Civet", "Cobra", "Crane", "Eagle", "Eland", "Finch", "Gecko",
             "Goose", "Grebe", "Heron", "Horse", "Hyena", "Koala", "Lemur", "Llama", "Loris", "Louse",
             "Macaw", "Mamba", "Moose", "Mouse", "Okapi", "Otter", "Panda", "Pygmy", "Quail", "Quoll",
             "Ratel", "Raven", "Sable", "Shark", "Sheep", "Shrew", "Skunk", "Sloth", "Snail", "Snake",
             "Stoat", "Stork", "Tapir", "Teira", "Tiger", "Whale", "Zebra", "Crest", "Crown", "Tooth",
             "Frill", "Skull", "Voice", "Sight", "Grasp", "Thumb", "Talon", "Touch", "Racer", "Swoop",
             "Snarl", "Diver", "Spike", "Saver", "Cloud", "Storm", "Scale", "Braid", "Belly", "Thief",
             "Sting", "Venom", "Queen", "Ninja", "Witch", "Sword", "Knife", "Arrow", "Puppy", "Hound",
             "Robin", "Viper", "Bunny", "Piper", "Chill", "Fairy", "Pixie", "Rover", "Raver", "Glass",
             "Flame", "Cloak", "Thorn", "Rider", "Stone", "Scowl", "Spear", "Razor", "Shirt", "Shift"}},
        {9, {"Albatross", "Alligator", "Angelfish", "Armadillo", "Barracuda", "Butterfly", "Cassowary",
             "Centipede", "Cockroach", "Cormorant", "Corncrake", "Crocodile", "Crossbill", "Dragonfly",
             "Earthworm", "Goldfinch", "Goosander", "Jellyfish", "Millipede", "Orangutan", "Partridge",
             "Porcupine", "Sandpiper", "Tarantula", "Lightning"}},
        {6,
         {"Alpaca", "Baboon", "Badger", "Beaver", "Beetle", "Caiman", "Cicada", "Coyote", "Curlew", "Donkey",
          "Dugong", "Dunlin", "Falcon", "Ferret", "Gannet", "Gentoo", "Gerbil", "Gibbon", "Grivet", "Grouse",
          "Hoopoe", "Hornet", "Iguana", "Impala", "Jackal", "Jaguar", "Kitten", "Lizard", "Locust", "Magpie",
          "Mantis", "Marten", "Monkey", "Ocelot", "Osprey", "Oyster", "Parrot", "Pigeon", "Plover", "Pollan",
          "Puffin", "Quagga", "Quelea", "Rabbit", "Salmon", "Scarab", "Serval", "Shrike", "Spider", "Thrush",
          "Turkey", "Turtle", "Walrus", "Willet", "Yacare", "Tongue", "Singer", "Howler", "Shriek", "Lifter",
          "Finger", "Runner", "Walker", "Lasher", "Carver", "Kicker", "Roarer", "Shaker", "Hunter", "Weaver",
          "Binder", "Scribe", "Healer", "Friend", "Knight", "Master", "Wizard", "Jester", "Trader", "Shield",
          "Dagger", "Leader", "Cougar", "Weasel", "Minnow", "Fisher", "Raptor", "Python", "Condor", "Oriole",
          "Toucan", "Soarer", "Antler", "Dragon", "Sprite", "Legend", "Lancer", "Glazer", "Ringer", "Keeper",
          "Spirit", "Sentry", "Collar", "Seeker", "Pirate"}},
        {3, {"Ant", "Ape", "Bat", "Bee", "Bug", "Cat", "Cod", "Cow", "Dog", "Eel",
             "Elk", "Emu", "Fly", "Fox", "Gnu", "Jay", "Owl", "Pig", "Rat", "Ray",
             "Yak", "Arm", "Paw", "Bow", "Cub", "Boa", "Gem", "Elf", "Cap"}},
        {7,
         {"Batfish", "Buffalo", "Buzzard", "Caracal", "Caribou", "Chamois", "Cheetah", "Chicken", "Cowfish",
          "Dogfish", "Dolphin", "Echidna", "Gazelle", "Gemsbok", "Gerenuk", "Gharial", "Giraffe", "Gorilla",
          "Goshawk", "Guanaco", "Hamster", "Herring", "Kestrel", "Kouprey", "Leopard", "Lobster", "Macaque",
          "Mallard", "Manatee", "Markhor", "Meerkat", "Narwhal", "Octopus", "Opossum", "Ostrich", "Panther",
          "Peacock", "Peafowl", "Peccary", "Pelican", "Penguin", "Pintail", "Piranha", "Polecat", "Quetzal",
          "Raccoon", "Sardine", "Skimmer", "Skipper", "Skylark", "Tamarin", "Tarsier", "Termite", "Tuatara",
          "Unicorn", "Vendace", "Wallaby", "Warbler", "Wryneck", "Speaker", "Chanter", "Chatter", "Grabber",
          "Swisher", "Crusher", "Charger", "Crafter", "Thunder", "Stealer", "Painter", "Drifter", "Stinger",
          "Samurai", "Warlock", "Warrior", "Paladin", "Fighter", "Watcher", "Terrier", "Sparrow", "Vulture",
          "Mustang", "Flasher", "Chiller", "Griffin", "Pegasus", "Crystal", "Lantern", "Lighter", "Centaur",
          "Catcher", "Whimsey", "Quester", "Serpent"}},
        {4, {"Bear", "Bird", "Boar", "Crab", "Deer", "Dove", "Duck", "Fish", "Fowl", "Frog", "Gaur", "Gnat",
             "Goat", "Gull", "Hare", "Hawk", "Lark", "Lion", "Lynx", "Manx", "Mink", "Mole", "Moth", "Newt",
             "Oryx", "Pony", "Puma", "Rook", "Seal", "Stag", "Swan", "Tern", "Toad", "Wasp", "Wolf", "Worm",
             "Wren", "Head", "Fang", "Horn", "Bone", "Seer", "Song", "Wing", "Hand", "Foot", "Palm", "Dive",
             "Muse", "Snap", "Hair", "Nape", "Dart", "Spur", "King", "Sage", "Bard", "Bane", "Mare", "Crow",
             "Carp", "Brow", "Mask", "Hide", "Hero", "Ogre", "Myth", "Loon", "Bell", "Bolt", "Wyrm", "Whip",
             "Burn", "Cowl", "Mark", "Grin", "Edge", "Seed", "Face", "Mind", "Vole", "Boot", "Drop"}},
    };
}

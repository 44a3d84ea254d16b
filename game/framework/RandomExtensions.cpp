/*
 * Draws everything from the engine's global generator, so each call also moves on the sequence
 * that other users of it see. Names and towns are picked from tables built at first use,
 * directions come from a point in a flat square that SafeNormalize scales to length 1, and
 * positions draw each coordinate on its own. Apart from the tables nothing is kept between calls.
 * Integer draws leave out their upper bound, and the index arithmetic here depends on that.
 */
#include "game/framework/RandomExtensions.h"

namespace game {
namespace {

// The list must not be empty, as the index is not checked. With 3 entries the draw gives 0, 1 or
// 2, each equally likely, so an entry listed twice comes up twice as often. The result refers into
// the list and is valid only as long as the list is; the static tables last for the whole run.
const std::string& Pick(const std::vector<std::string>& list) {
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// A vector of length 0.00001 or less becomes the zero vector, because dividing by a length of 0
// would give NaN. Callers of the direction functions can therefore, very rarely, get a zero
// vector.
glm::vec3 SafeNormalize(const glm::vec3& v) {
  float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0);
}

}  // namespace

// Built on the first call and then shared by reference. Some names stand in it twice and so have
// double the chance in Pick.
const std::vector<std::string>& RandomExtensions::MaleNames() {
  static const std::vector<std::string> names = {
      "Gabe", "Cliff", "Tim", "Ron", "Jon", "John", "Mike", "Seth", "Alex", "Steve", "Chris", "Will", "Bill",
      "James", "Jim", "Ahmed", "Omar", "Peter", "Pierre", "George", "Lewis", "Lewie", "Adam", "William",
      "Ali", "Eddie", "Ed", "Dick", "Robert", "Bob", "Rob", "Neil", "Tyson", "Carl", "Chris", "Christopher",
      "Jensen", "Gordon", "Morgan", "Richard", "Wen", "Wei", "Luke", "Lucas", "Noah", "Ivan", "Yusuf", "Ezio",
      "Connor", "Milan", "Nathan", "Victor", "Harry", "Ben", "Charles", "Charlie", "Jack", "Leo", "Leonardo",
      "Dylan", "Steven", "Jeff", "Alex", "Mark", "Leon", "Oliver", "Danny", "Liam", "Joe", "Tom", "Thomas",
      "Bruce", "Clark", "Tyler", "Jared", "Brad", "Jason",
  };
  return names;
}
const std::vector<std::string>& RandomExtensions::FemaleNames() {
  static const std::vector<std::string> names = {
      "Emma", "Olivia", "Sophia", "Ava", "Isabella", "Scarlett", "Zoey", "Addison", "Lily", "Lillian",
      "Natalie", "Hannah", "Aria", "Layla", "Brooklyn", "Alexa", "Mia", "Abigail", "Emily", "Charlotte",
      "Harper", "Madison", "Amelia", "Elizabeth", "Sofia", "Evelyn", "Avery", "Chloe", "Ella", "Grace",
      "Victoria", "Aubrey", "Aaliyah", "Claire", "Zoe", "Penelope", "Riley", "Leah", "Audrey", "Savannah",
      "Allison", "Samantha", "Nora", "Skylar", "Camila", "Anna", "Paisley", "Ariana", "Ellie", "Violet",
      "Stella", "Sadie", "Mila", "Gabriella", "Lucy", "Arianna", "Kennedy", "Sarah", "Madelyn", "Eleanor",
      "Kaylee", "Caroline", "Hazel", "Hailey", "Genesis", "Kylie", "Autumn", "Piper", "Maya", "Nevaeh",
      "Serenity", "Peyton", "Mackenzie", "Bella", "Eva", "Taylor", "Naomi", "Aubree", "Aurora", "Melanie",
      "Lydia", "Brianna", "Ruby", "Katherine", "Ashley", "Alexis", "Alice", "Cora", "Julia", "Madeline",
      "Faith", "Annabelle", "Alyssa", "Isabelle", "Vivian", "Gianna", "Quinn", "Clara", "Reagan", "Khloe",
      "Alexandra", "Hadley", "Eliana", "Sophie", "London", "Elena", "Kimberly", "Bailey", "Maria", "Luna",
      "Willow", "Jasmine", "Kinsley", "Valentina", "Kayla", "Delilah", "Andrea", "Natalia", "Lauren",
      "Morgan", "Rylee", "Sydney", "Adalynn", "Mary", "Ximena", "Jade", "Liliana", "Brielle", "Ivy",
      "Trinity", "Josephine", "Adalyn", "Jocelyn", "Emery", "Adeline", "Jordyn", "Ariel", "Everly", "Lilly",
      "Paige",
  };
  return names;
}
const std::vector<std::string>& RandomExtensions::TownNames() {
  static const std::vector<std::string> names = {
      "Alabama", "New York", "Old York", "Bangkok", "Lisbon", "Vee", "Agen", "Agon", "Ardok", "Arbok",
      "Kobra", "House", "Noun", "Hayar", "Salma", "Chancellor", "Dascomb", "Payn", "Inglo", "Lorr", "Ringu",
      "Brot", "Mount Loom", "Kip", "Chicago", "Madrid", "London", "Gam", "Greenvile", "Franklin", "Clinton",
      "Springfield", "Salem", "Fairview", "Fairfax", "Washington", "Madison", "Georgetown", "Arlington",
      "Marion", "Oxford", "Harvard", "Valley", "Ashland", "Burlington", "Manchester", "Clayton", "Milton",
      "Auburn", "Dayton", "Lexington", "Milford", "Riverside", "Cleveland", "Dover", "Hudson", "Kingston",
      "Mount Vernon", "Newport", "Oakland", "Centerville", "Winchester", "Rotary", "Bailey", "Saint Mary",
      "Three Waters", "Veritas", "Chaos", "Center", "Millbury", "Stockland", "Deerstead Hills", "Plaintown",
      "Fairchester", "Milaire View", "Bradton", "Glenfield", "Kirkmore", "Fortdell", "Sharonford",
      "Inglewood", "Englecamp", "Harrisvania", "Bosstead", "Brookopolis", "Metropolis", "Colewood",
      "Willowbury", "Hearthdale", "Weelworth", "Donnelsfield", "Greenline", "Greenwich", "Clarkswich",
      "Bridgeworth", "Normont", "Lynchbrook", "Ashbridge", "Garfort", "Wolfpain", "Waterstead", "Glenburgh",
      "Fortcroft", "Kingsbank", "Adamstead", "Mistead", "Old Crossing", "Crossing", "New Agon", "New Agen",
      "Old Agon", "New Valley", "Old Valley", "New Kingsbank", "Old Kingsbank", "New Dover", "Old Dover",
      "New Burlington", "Shawshank", "Old Shawshank", "New Shawshank", "New Bradton", "Old Bradton",
      "New Metropolis", "Old Clayton", "New Clayton",
  };
  return names;
}

// isOnlyMale counts only when isRandomGender is false, and the default is true:
// GetRandomName(true) still picks either table with equal chance, while GetRandomName(true, false)
// stays with the male one and GetRandomName(false, false) with the female one.
std::string RandomExtensions::GetRandomName(bool isOnlyMale, bool isRandomGender, bool withSurname) {
  const bool male = isRandomGender ? engine::Random::Range(0, 2) == 1 : isOnlyMale;
  std::string name = Pick(male ? MaleNames() : FemaleNames());
  if (!withSurname) return name;
  // Holds 26 letters and the closing zero character. The draw gives 0 to 25, so it reaches each
  // letter but not the terminator; a change to the string must change the 26 below too. The order
  // of the letters has no effect.
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVXYWZ";
  return name + " " + letters[engine::Random::Range(0, 26)] + ".";
}

std::string RandomExtensions::GetRandomCityName() { return Pick(TownNames()); }

// With the default chanceMax the draw is 0 to 99, so a chance of 30 succeeds for 0 to 29, which is
// 30 in 100. A chance of 0 or less never succeeds, one of chanceMax or more always does. chanceMax
// must be above 0.
bool RandomExtensions::TestChance(int chance, int chanceMax) { return engine::Random::Range(0, chanceMax) < chance; }

// Red, green and blue are independent; alpha is fixed at 1, so the colour is opaque.
glm::vec4 RandomExtensions::GetRandomColor() {
  float r = engine::Random::Range(0.0f, 1.0f);
  float g = engine::Random::Range(0.0f, 1.0f);
  float b = engine::Random::Range(0.0f, 1.0f);
  return {r, g, b, 1};
}

// Drawing (0.3, 0.4) gives length 0.5 and so the direction (0.6, 0.8, 0). As the point comes from
// a square, not a circle, diagonal directions are somewhat more frequent than those along the
// axes.
glm::vec3 RandomExtensions::GetRandomDir() {
  float x = engine::Random::Range(-1.0f, 1.0f);
  float y = engine::Random::Range(-1.0f, 1.0f);
  return SafeNormalize({x, y, 0});
}

// Works like GetRandomDir, with y held at 0 in place of z.
glm::vec3 RandomExtensions::GetRandomDirXZ() {
  float x = engine::Random::Range(-1.0f, 1.0f);
  float z = engine::Random::Range(-1.0f, 1.0f);
  return SafeNormalize({x, 0, z});
}

glm::vec3 RandomExtensions::GetRandomPositionWithinRectangle(float xMin, float xMax, float yMin, float yMax) {
  float x = engine::Random::Range(xMin, xMax);
  float y = engine::Random::Range(yMin, yMax);
  return {x, y, 0};
}

// Only x and y of the corners are used; the result has z = 0 whatever their depth.
glm::vec3 RandomExtensions::GetRandomPositionWithinRectangle(const glm::vec3& lowerLeft, const glm::vec3& upperRight) {
  return GetRandomPositionWithinRectangle(lowerLeft.x, upperRight.x, lowerLeft.y, upperRight.y);
}

// The result need not lie on the straight line: between (0, 0, 0) and (10, 10, 0) it can be (2, 7,
// 0). Only when the points differ in a single coordinate does it stay on the segment.
glm::vec3 RandomExtensions::GetRandomPositionInLine(const glm::vec3& startPos, const glm::vec3& endPos) {
  float x = engine::Random::Range(startPos.x, endPos.x);
  float y = engine::Random::Range(startPos.y, endPos.y);
  float z = engine::Random::Range(startPos.z, endPos.z);
  return {x, y, z};
}

}  // namespace game

#pragma once

class DrawnObject;

// Starts reading the pictures of what an object may make a few frames on, as a finger that comes down on it lifts or
// drops it, or as a merge of it is asked for from elsewhere: what a chest pours out, with the orbs that may hold them,
// what a tap on it gives, and what it merges into. They show in the frame that makes them, which would otherwise read
// their pictures itself.
void ReadAheadWhatItMakes(DrawnObject& object);

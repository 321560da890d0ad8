// Tess's case file on the passenger with a pulse: the page it was left on (-1 the cover, 0 her own page, k+1
// favourite k) and the section shown there. Each section is "1-" and its photo code once open (1 the first photo,
// 2 both, 3 the second), "0-" before.
VAR WhatLastPage = -1
VAR GGLastSection = 0
VAR GGCaseSection0 = "1-1"
VAR GGSectionName0 = "Gran's rules"
VAR GGSectionDescription0 = "Row them slow, and never row them back. One lantern and one silver coin a passenger. Write everyone down, so the isle knows who is coming."
VAR GGCaseSection1 = "0-1"
VAR GGSectionName1 = "The passenger"
VAR GGSectionDescription1 = "Boarded at Gull Steps at eleven, soaked to the collar. Paid with a silver coin that was still warm. Gives his name as Felix Ashdown, as if he had read it somewhere."
VAR GGCaseSection2 = "0-2"
VAR GGSectionName2 = "The man in the tall hat"
VAR GGSectionDescription2 = "Captain Hollis saw Felix carried down the steps from a motor hearse by a long man in a tall hat. The same man lit his lantern and pushed it into his hands."
VAR GGCaseSection3 = "0-1"
VAR GGSectionName3 = "The pulse"
VAR GGSectionDescription3 = "Fast and strong. His breath fogs the lantern glass, and his lantern burns blue. Gran's camera shows the dead as fog; it shows Felix to the last eyelash."
VAR GGCaseSection4 = "0-2"
VAR GGSectionName4 = "Crane and Sons"
VAR GGSectionDescription4 = "Undertakers of Marrow Bay. \"Body recovered\", says the paper. The coffin is closed, the trestles do not bow, and it rings hollow when you knock."
VAR GGCaseSection5 = "0-3"
VAR GGSectionName5 = "The Ashdown salt works"
VAR GGSectionDescription5 = "If Felix is buried by Friday, the salt works go to his uncle. The uncle paid Crane and Sons a month in advance, for one silver coin and one lantern."
VAR GGCaseSection6 = "0-2"
VAR GGSectionName6 = "Gran's recipe"
VAR GGSectionDescription6 = "To take the living home: one bag, three charms, each blessed at its own lantern. Salt at the sea, bell at the wind, iron key at the gate. Never the silver coin."

// The favourites' pages of the case file, and how Tess stands with each.
VAR LoveName = "Heart"
VAR FriendshipName = "Trust"
VAR FavoriteCase0 = 0
VAR FavoriteName0 = "Felix Ashdown"
VAR FavoriteCaseDescription0 = "Heir to the Ashdown salt works, drowned off Gull Point, according to the paper. Warm hands, a fast pulse and a habit of apologising to lanterns."
VAR FelixHeart = "Not yet"
VAR FelixTrust = "A stranger"
VAR FavoriteCase1 = 0
VAR FavoriteName1 = "Jory"
VAR FavoriteCaseDescription1 = "The lighthouse keeper's son. Keeps the kettle on in the lamp room, hates the Gull Steps, and comes running when the lantern waves twice."
VAR JoryHeart = "An old friend"
VAR JoryTrust = "Since we were six"
VAR FavoriteCase2 = 0
VAR FavoriteName2 = "Captain Hollis"
VAR FavoriteCaseDescription2 = "Drowned in the great gale forty years ago. Rides the ferry every night, pays every night and never gets off. Cheats at dice, as Gran said."
VAR HollisHeart = "Grandfatherly"
VAR HollisTrust = "Not at dice"

// The lantern yew on the isle: who has a hook there (1 shows one), and what hangs on it.
VAR AmuletTree0 = 0
VAR AmuletTreeDescription0 = "Maud, ferrywoman for forty summers. Her salt knot hangs on the lowest branch, where she could reach it to tidy it."
VAR AmuletTree1 = 0
VAR AmuletTreeDescription1 = "Captain Hollis of the Kittiwake. His hook has stood empty for forty years: he will not get off the boat."
VAR AmuletTree2 = 0
VAR AmuletTreeDescription2 = "The Warden of the isle. Her lamp hangs at the root of the yew. Nobody remembers it unlit, and nobody remembers her young."
VAR AmuletTree3 = 0
VAR AmuletTreeDescription3 = "Felix Ashdown. A hook the yew grew overnight and left empty. The Warden says the yew is never wrong, only early."
VAR AmuletTree4 = 0
VAR AmuletTreeDescription4 = "Mr Crane. The yew has a hook ready for him already, low down by the roots, where the damp gets in."
VAR AmuletTree5 = 0
VAR AmuletTreeDescription5 = "Tess. High up, where the light is best, a small new hook. The Warden says not to worry: the yew plans a long way ahead."

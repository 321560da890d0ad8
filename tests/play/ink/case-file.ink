// A case file of two open sections and three favourites, the second still locked; case-file.play opens it.
VAR WhatLastPage = -1
VAR GGLastSection = 0
VAR GGCaseSection0 = "1-2"
VAR GGSectionName0 = "The night ferry"
VAR GGSectionDescription0 = "Forty crossings a summer, one lantern a passenger."
VAR GGCaseSection1 = "1-3"
VAR GGSectionName1 = "The warm coin"
VAR GGSectionDescription1 = "Paid at Gull Steps, and still warm at the isle."
VAR GGCaseSection2 = "0-2"
VAR GGSectionName2 = "The tall hat"
VAR GGSectionDescription2 = "A long man on the steps, who lit the lantern himself."
VAR LoveName = "Heart"
VAR FriendshipName = "Trust"
VAR FavoriteCase0 = 1
VAR FavoriteName0 = "Liam"
VAR FavoriteCaseDescription0 = "Rows the other way."
VAR LiamLove = "Warm"
VAR LiamTrust = "Some"
VAR FavoriteCase1 = 0
VAR FavoriteName1 = "Nora"
VAR FavoriteCaseDescription1 = "Not yet met."
VAR NoraLove = "None"
VAR NoraTrust = "None"
VAR FavoriteCase2 = 1
VAR FavoriteName2 = "Otto"
VAR FavoriteCaseDescription2 = "Cheats at dice."
VAR OttoLove = "Fond"
VAR OttoTrust = "Not at dice"

~ place("shore")
The ferry waits.
~ GGCaseSection2 = "1-2"
The tall man comes down the steps.
The end.
-> DONE

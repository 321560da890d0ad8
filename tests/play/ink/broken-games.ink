~ place("counting_house")
~ narrate()
~ GameResult = 5
The flask stands ready.
{ GameResult == 0: The flask is lost. | The flask was never played. }
~ GameResult = 5
The bag stands ready.
{ GameResult == 0: The bag is lost. | The bag was never played. }
~ GameResult = 5
The rocks stand ready.
{ GameResult == 0: The rocks are lost. | The rocks were never played. }
~ GameResult = 5
The garden stands ready.
{ GameResult == 0: The garden is lost. | The garden was never played. }
~ GameResult = 5
The duct stands ready.
{ GameResult == 0: The duct is lost. | The duct was never played. }
~ GameResult = 5
The bay stands ready.
{ GameResult == 0: The bay is lost. | The bay was never played. }
The end.
-> DONE

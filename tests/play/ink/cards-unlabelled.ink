// Madame Minute's cards in a script that has lost the booth's words and the dealt card's caption.
VAR Prediction = 2
VAR AttemtsAvailablePrediction = "Tokens left:"
VAR Opened_Prediction = ""
VAR Prediction_Description0 = "The Lamp. What fell has not finished falling."
VAR Prediction_Description1 = "The Die. A game that cannot be counted."
~ place("counting_house")
~ narrate()
The booth by the gate, its card of words gone missing.
The clockwork fan turns on.
The end.
-> DONE

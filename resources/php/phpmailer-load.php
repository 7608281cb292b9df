<?php
// Loads PHPMailer from the page's own folder. Inserted by the page generator
// at the top of a form's PHP block when the form sends mail through it.
use PHPMailer\PHPMailer\PHPMailer;
use PHPMailer\PHPMailer\Exception;
require __DIR__.'/Exception.php';
require __DIR__.'/PHPMailer.php';
require __DIR__.'/SMTP.php';

